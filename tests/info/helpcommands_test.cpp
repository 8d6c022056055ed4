// The Help and readme commands: the question about the music, the help request, the viewer and its error boxes.
#include "mainwindowfixture.h"

#include <QAction>
#include <QTest>

namespace {

using namespace Qt::StringLiterals;

// The commands exist in the English edition only.
class HelpCommandsTest : public MainWindowTest {
protected:
    // Finds the menu entry by object name and triggers it; these entries exist only in the English
    // edition.
    void trigger(const char* entry) { window->findChild<QAction*>(QLatin1String(entry))->trigger(); }
};

// The question is compared exactly, including its CRLF line breaks and blank line.
const QString musicQuestion = QStringLiteral(
    "If you wish to play the video clip\r\n"
    "in the help file then i recommand\r\n"
    "that you turn off the music\r\n"
    "You need go go to the options to start midi playback again\r\n"
    "\r\n"
    "Will you turn off the music now?");

TEST_P(HelpCommandsTest, YesTurnsTheMusicOffForNowAndLaterHelpAsksNothing)
{
    // Music saved as on, so opening help asks about the music.
    save("musicon", QStringLiteral("True"));
    load();
    bool askedBeforeTheSound = false;
    // Records whether the question had already been asked when the help sound played.
    sound().onPlay = [&](const QString&) { askedBeforeTheSound = prompter.asked.size() == 1; };
    prompter.expect(BoxAnswer::Yes);
    trigger("men_hlp_hlp");

    ASSERT_EQ(prompter.asked.size(), 1u);
    EXPECT_EQ(prompter.asked[0].text, musicQuestion);
    EXPECT_EQ(prompter.asked[0].title, QStringLiteral("Turn off music?"));
    EXPECT_EQ(prompter.asked[0].icon, BoxIcon::None);
    EXPECT_EQ(prompter.asked[0].buttons, BoxButtons::YesNo);
    // Yes stops the music and clears the flag for this session only; the stored setting stays
    // untouched.
    EXPECT_EQ(music().calls.last(), QStringLiteral("stop"));
    EXPECT_FALSE(v.music_enabled);
    EXPECT_EQ(store.read(u"vmztkvpuzzle"_s, u"Options"_s, u"Musicon"_s, {}), QStringLiteral("True"))
        << "the saved setting still starts the music next time";
    EXPECT_TRUE(askedBeforeTheSound);
    EXPECT_EQ(sound().calls, QStringList{QStringLiteral("play ") + in("/sfx/help.wav")});
    EXPECT_EQ(helpViewer.shown, QStringList{in("/Kveng.hlp")});
    EXPECT_EQ(helpViewer.lastOwner, window.get());

    // With music_enabled now false, the popup's help entry opens the viewer again without asking.
    trigger("pop_hlp_hlp");
    EXPECT_EQ(prompter.asked.size(), 1u) << "with the music off nothing is asked";
    EXPECT_EQ(helpViewer.shown.size(), 2);
}

TEST_P(HelpCommandsTest, NoKeepsTheMusicPlaying)
{
    // The default settings leave music on, so the question is asked and answered No.
    load();
    const QStringList musicBefore = music().calls;
    prompter.expect(BoxAnswer::No);
    trigger("men_hlp_hlp");
    EXPECT_EQ(music().calls, musicBefore);
    EXPECT_TRUE(v.music_enabled);
    EXPECT_EQ(helpViewer.shown.size(), 1);
}

TEST_P(HelpCommandsTest, WithMusicAndEffectsOffHelpAsksNothingAndIsSilent)
{
    save("musicon", QStringLiteral("False"));
    load();
    // Effects are switched off after load, so the saved settings cannot override it.
    v.sound_disabled = true;
    trigger("men_hlp_hlp");
    EXPECT_TRUE(prompter.asked.empty());
    EXPECT_TRUE(sound().calls.isEmpty());
    EXPECT_EQ(helpViewer.shown, QStringList{in("/Kveng.hlp")});
}

TEST_P(HelpCommandsTest, AHelpFileThatCannotBeShownIsReported)
{
    save("musicon", QStringLiteral("False"));
    load();
    // The viewer refuses the file, and the error box that follows names the install folder.
    helpViewer.canShow = false;
    prompter.expect(BoxAnswer::Ok);
    trigger("men_hlp_hlp");
    ASSERT_EQ(prompter.asked.size(), 1u);
    EXPECT_EQ(prompter.asked[0].title, QStringLiteral("Help"));
    EXPECT_EQ(prompter.asked[0].icon, BoxIcon::Exclamation);
    EXPECT_TRUE(prompter.asked[0].text.contains(install.path()));
}

TEST_P(HelpCommandsTest, ReadmeOpensInTheGamesViewerWithoutStoppingTheClock)
{
    load();
    // The menu entry and the popup entry behave the same, each starting the viewer once.
    for (const char* entry : {"men_hlp_readme", "pop_readme"}) {
        shell.started.clear();
        trigger(entry);
        ASSERT_EQ(shell.started.size(), 1u) << entry;
        EXPECT_EQ(shell.started[0].program, in("/Lesaro"));
        EXPECT_EQ(shell.started[0].arguments, QStringList{in("/readme.txt")}) << "one argument, never quoted";
        EXPECT_EQ(shell.started[0].workingFolder, install.path());
    }
    // The clock keeps running, and any result the viewer returns is ignored.
    EXPECT_TRUE(window->Tid()->isActive());
    EXPECT_TRUE(prompter.asked.empty()) << "the viewer's own result is not examined";
}

TEST_P(HelpCommandsTest, AReadmePathWithBlanksStaysOneArgument)
{
    const QString folder = install.path() + QStringLiteral("/Kivandi Games/Puzzle 3");
    ASSERT_TRUE(QDir().mkpath(folder + QStringLiteral("/pic")));
    // Both picture types are copied so that either edition can load from the new folder.
    ASSERT_TRUE(QFile::copy(in("/pic/kv2_1.jpg"), folder + QStringLiteral("/pic/kv2_1.jpg")));
    ASSERT_TRUE(QFile::copy(in("/pic/kv2_1.bmp"), folder + QStringLiteral("/pic/kv2_1.bmp")));
    // The app is replaced before load, so the window uses the folder with blanks.
    app = std::make_unique<AppInfo>(folder, edition());
    load();
    trigger("men_hlp_readme");
    ASSERT_EQ(shell.started.size(), 1u);
    EXPECT_EQ(shell.started[0].arguments, QStringList{folder + QStringLiteral("/readme.txt")});
}

TEST_P(HelpCommandsTest, ErrorsWhileAskingTheShellAreReportedByNumber)
{
    load();
    struct Case {
        int error;
        QString title;
        BoxIcon icon;
        QString text;
    };
    // Error 53 gets its own box naming the readme path; any other number shows a generic Error box
    // with its message and number.
    const Case cases[] = {
        {53, QStringLiteral("Notepad is missing!"), BoxIcon::Information,
         QStringLiteral("Notepad not installed!\r\n\r\nOpen the file\r\n") + in("/readme.txt")
             + QStringLiteral("\r\nin a wordprocessor")},
        {5, QStringLiteral("Error"), BoxIcon::Error, QStringLiteral("Invalid procedure call or argument 5")},
        {68, QStringLiteral("Error"), BoxIcon::Error, QStringLiteral("Device unavailable 68")},
    };
    for (const Case& c : cases) {
        prompter.asked.clear();
        // The fake shell fails with this error number on the next request.
        shell.failWith = c.error;
        prompter.expect(BoxAnswer::Ok);
        trigger("men_hlp_readme");
        ASSERT_EQ(prompter.asked.size(), 1u) << c.error;
        EXPECT_EQ(prompter.asked[0].text, c.text);
        EXPECT_EQ(prompter.asked[0].title, c.title);
        EXPECT_EQ(prompter.asked[0].icon, c.icon);
        EXPECT_EQ(prompter.asked[0].buttons, BoxButtons::Ok);
    }
}

using HelpKeysTest = MainWindowTest;

TEST_P(HelpKeysTest, F1AndF4WorkOnlyInTheEnglishEdition)
{
    // Music is saved as off, so F1 opens help without asking anything.
    save("musicon", QStringLiteral("False"));
    load();
    // Key events reach the window only while it is active, which is why the test waits for
    // activation.
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QTest::keyClick(window.get(), Qt::Key_F1);
    QTest::keyClick(window.get(), Qt::Key_F4);
    EXPECT_EQ(helpViewer.shown.size(), english() ? 1 : 0);
    EXPECT_EQ(shell.started.size(), english() ? 1u : 0u);
    EXPECT_EQ(window->findChild<QAction*>(QStringLiteral("pop_hlp_hlp")) != nullptr, english());
    EXPECT_EQ(window->findChild<QAction*>(QStringLiteral("pop_readme")) != nullptr, english());
}

// The help commands exist only in English, while the key test runs for both editions to show the
// keys do nothing in Danish.
INSTANTIATE_TEST_SUITE_P(English, HelpCommandsTest, ::testing::Values(&englishEdition()), editionName);
INSTANTIATE_TEST_SUITE_P(Editions, HelpKeysTest, ::testing::Values(&englishEdition(), &danishEdition()), editionName);

} // namespace
