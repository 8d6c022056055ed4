// Running one test suite over both editions: readable names for the parameter.
#pragma once

#include "edition.h"

#include <gtest/gtest.h>

#include <ostream>

inline void PrintTo(const Edition* edition, std::ostream* out) { *out << edition->programName.toStdString(); }

inline std::string editionName(const ::testing::TestParamInfo<const Edition*>& info)
{
    return info.param->programName.toStdString();
}
