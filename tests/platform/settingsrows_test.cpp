// Settings written by the table's rows: one section in one replacement of the file.
#include "platform/settingsrows.h"

#include "game/variabler.h"
#include "platform/inisettingsstore.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(SettingsRowsTest, ValuesOfTwoSectionsAreNotSavedTogether)
{
    const QTemporaryDir config;
    IniSettingsStore store(config.path());
    const SettingValues mixed{{&Variabler::lastpicture, QStringLiteral("/p.jpg")},
                              {&Variabler::snd_change, QStringLiteral("/c.wav")}};
    EXPECT_ANY_THROW(writeSettings(store, mixed));
    EXPECT_FALSE(QFile::exists(store.filePath(QLatin1String(settingsAppName))));
}

} // namespace
