// The start: settings read into the program's state for both editions.
#include "platform/appinfo.h"
#include "editions/edition.h"
#include "platform/inisettingsstore.h"
#include "app/startup.h"
#include "game/variabler.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <deque>

namespace {

// Each test gets fresh, empty install and config folders, and the store writes into the config
// folder. Saved values therefore never carry from one test into another. The install folder holds
// no files, so expected paths are plain joins onto it.
class StartupTest : public ::testing::Test {
protected:
    QTemporaryDir install;
    QTemporaryDir config;
    IniSettingsStore store{config.path()};

    QString in(const char* relative) const { return install.path() + QLatin1String(relative); }
    void save(const char* section, const char* key, const char* value)
    {
        // Every value goes under "vmztkvpuzzle"; the test that reads them back shows the start
        // looks under that same name.
        store.write(QStringLiteral("vmztkvpuzzle"), QLatin1String(section), QLatin1String(key), QLatin1String(value));
    }
    std::deque<Variabler> started; // each start's state, kept where the test reads it
    const Variabler& start(const Edition& edition)
    {
        // A deque keeps earlier elements in place when one is added. A reference returned by an
        // earlier start therefore stays valid after a later start.
        Variabler& v = started.emplace_back();
        // The start is given the edition through AppInfo, so one store can be read as either
        // edition.
        Main(v, store, AppInfo(install.path(), edition));
        return v;
    }
};

// With nothing saved, the English start fills every option. The flags become the strings "True"
// and "False", and the files are joined onto the install folder.
TEST_F(StartupTest, EnglishFirstStartUsesTheDefaults)
{
    const Variabler& v = start(englishEdition());
    EXPECT_EQ(v.lastmidi, in("/midi/marovela2.mid"));
    EXPECT_EQ(v.musicon, QStringLiteral("True"));
    EXPECT_EQ(v.soundoff, QStringLiteral("False"));
    EXPECT_EQ(v.lastpicture, in("/pic/kv2_1.jpg"));
    EXPECT_EQ(v.snd_newgame, in("/sfx/newgame.wav"));
    EXPECT_EQ(v.snd_change, in("/sfx/byt.wav"));
    EXPECT_EQ(v.snd_finish, in("/sfx/gameover.wav"));
    EXPECT_EQ(v.snd_solution, in("/sfx/solution.wav"));
    EXPECT_FALSE(v.copyright_text.isEmpty());
}

// A saved newgame sound is written first, yet the Danish start still yields the fixed path. The
// options it leaves empty are filled later by their consumers.
TEST_F(StartupTest, DanishFirstStartLeavesTheDefaultsToTheirConsumers)
{
    save("Sounds", "newgame", "/ignored.wav");
    const Variabler& v = start(danishEdition());
    EXPECT_EQ(v.lastmidi, QString());
    EXPECT_EQ(v.musicon, QString());
    EXPECT_EQ(v.soundoff, QString());
    EXPECT_EQ(v.lastpicture, QString());
    // The Danish edition's effects are fixed files, whatever the store says.
    EXPECT_EQ(v.snd_newgame, in("/sfx/newgame.wav"));
    EXPECT_EQ(v.snd_change, in("/sfx/byt.wav"));
    EXPECT_EQ(v.snd_finish, in("/sfx/gameover.wav"));
    // This one is asked for with a capital S, and only its ending is compared.
    EXPECT_TRUE(v.snd_solution.endsWith(QLatin1String("/sfx/Solution.wav")));
}

// Both editions read the four Options values alike. The Sounds values are then checked in the
// English edition only.
TEST_F(StartupTest, ValuesSavedUnderOneSpellingAreReadUnderAnother)
{
    save("Options", "lastpicture", "/p/mine.jpg");
    save("Options", "musicon", "False");
    save("Options", "soundoff", "True");
    save("Options", "lastmidi", "/m/tune.mid");
    save("Sounds", "newgame", "");
    save("Sounds", "change", "/s/c.wav");
    for (const Edition* edition : {&englishEdition(), &danishEdition()}) {
        const Variabler& v = start(*edition);
        EXPECT_EQ(v.lastpicture, QStringLiteral("/p/mine.jpg")) << edition->programName.toStdString();
        EXPECT_EQ(v.musicon, QStringLiteral("False"));
        EXPECT_EQ(v.soundoff, QStringLiteral("True"));
        EXPECT_EQ(v.lastmidi, QStringLiteral("/m/tune.mid"));
    }
    // A third start in the same fixture; the deque keeps the first two results where the loop left
    // them.
    const Variabler& english = start(englishEdition());
    EXPECT_EQ(english.snd_newgame, QString()) << "an emptied sound stays empty";
    EXPECT_EQ(english.snd_change, QStringLiteral("/s/c.wav"));
}

TEST(AppInfoTest, InstallationPathsJoinTheRelativePart)
{
    QTemporaryDir install;
    QDir(install.path()).mkpath(QStringLiteral("sfx"));
    // Opening for writing creates an empty file, which is enough for the case-blind lookup below
    // to find.
    QFile(install.filePath(QStringLiteral("sfx/solution.wav"))).open(QIODevice::WriteOnly);
    // The trailing slash is given on purpose; installFolder must come back without it.
    const AppInfo app(install.path() + QLatin1Char('/'), englishEdition());

    EXPECT_EQ(app.installFolder(), install.path());
    // Backslash-separated relative names come back as slash paths under the install folder.
    EXPECT_EQ(app.path(QStringLiteral("\\pic\\kv2_1.jpg")), install.path() + QStringLiteral("/pic/kv2_1.jpg"));
    // Names from a case-blind file system find the file as it is spelled on disk.
    EXPECT_EQ(app.path(QStringLiteral("\\SFX\\Solution.wav")), install.path() + QStringLiteral("/sfx/solution.wav"));
    // With no file of that name on disk, the name is joined as it is spelled.
    EXPECT_EQ(app.path(QStringLiteral("\\Rensaro")), install.path() + QStringLiteral("/Rensaro"));
}

} // namespace
