// The settings table: each setting written where it is read, and the flags the saved switches give.
#include "game/settingstable.h"

#include "game/variabler.h"

#include <gtest/gtest.h>

namespace {

// The store ignores case: a key written under one spelling is found under the other only when they differ in
// case alone.
TEST(SettingsTableTest, EachSettingIsWrittenWhereItIsRead)
{
    for (const std::span<const SettingRow> rows : {optionSettings(), soundSettings()}) {
        for (const SettingRow& row : rows) {
            SCOPED_TRACE(row.key);
            EXPECT_EQ(QLatin1String(row.writtenSection).compare(QLatin1String(row.section), Qt::CaseInsensitive), 0);
            EXPECT_EQ(QLatin1String(row.writtenKey).compare(QLatin1String(row.key), Qt::CaseInsensitive), 0);
            EXPECT_EQ(&settingOf(row.variable), &row);
        }
    }
}

TEST(StartupFlagsTest, OnlyTheExactTextsCount)
{
    struct Case {
        const char* musicon;
        const char* soundoff;
        bool music;
        bool soundDisabled;
    };
    const Case cases[] = {
        {"True", "False", true, false},  {"False", "True", false, true}, {"false", "true", true, false},
        {"", "", true, false},           {"FALSE", "TRUE", true, false}, {"no", "yes", true, false},
        {"False", "False", false, false},
    };
    for (const Case& c : cases) {
        Variabler v;
        v.musicon = QLatin1String(c.musicon);
        v.soundoff = QLatin1String(c.soundoff);
        setStartupFlags(v);
        EXPECT_TRUE(v.session.first_game());
        EXPECT_EQ(v.music_enabled, c.music) << c.musicon;
        EXPECT_EQ(v.sound_disabled, c.soundDisabled) << c.soundoff;
    }
}

} // namespace
