// Running one test suite over both editions: readable names for the parameter.
#pragma once

#include "editions/edition.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

inline void PrintTo(const Edition* edition, std::ostream* out) { *out << edition->programName.toStdString(); }

inline std::string editionName(const ::testing::TestParamInfo<const Edition*>& info)
{
    return info.param->programName.toStdString();
}

// The editions that have a feature: a suite about that feature runs for them alone, rather than skipping.
template <class Has>
std::vector<const Edition*> editionsWith(Has has)
{
    std::vector<const Edition*> with;
    for (const Edition* edition : {&englishEdition(), &danishEdition()})
        if (has(*edition))
            with.push_back(edition);
    return with;
}
