// The splash screen: its texts, the start-up sound, the flags, the timers and the second-copy check.
#include "mainwindowfixture.h"

#include "dialogs/splashwindow.h"

namespace {

// Builds a splash screen on top of the main-window fixture and counts how often the splash hands
// over to the main window.
class SplashTest : public MainWindowTest {
protected:
    // The splash's handover callback raises this by one, so it counts how many times the main
    // window was shown.
    int mainWindowShown = 0;
    std::unique_ptr<SplashWindow> splash;

    void openSplash()
    {
        // Main runs before the splash exists, with the same v and app that the splash is then
        // given; the flags the tests check on v are read after both have run.
        Main(v, store, *app);
        splash = std::make_unique<SplashWindow>(v, *app, services, untrapped, [this] { ++mainWindowShown; });
        // The tests call the splash's event handlers by hand; the startup sound is expected to
        // start here, on load.
        splash->Form_Load();
    }
    // The sound is the last control the fake factory made, so this is only meaningful after
    // openSplash, and it points at whatever control was created most recently.
    FakeMediaControl& splashSound() const { return *media.made.back(); }
};

TEST_P(SplashTest, ShowsTheNameAndVersionAndPlaysTheStartupSoundWhateverTheSwitch)
{
    // The sound-off setting is saved before start-up, yet the startup sound is still expected to
    // play and v.sound_disabled to be set.
    save("soundoff", QStringLiteral("True"));
    openSplash();
    EXPECT_EQ(splash->Programname()->text(), english() ? QStringLiteral("Kivandi Mosaro ver. 3.2 BETA 2")
                                                        : QStringLiteral("Kivandi Vozozodorodi ver. 3.1"));
    EXPECT_EQ(splash->Programname()->width(), splash->width());
    // The name label spans the whole splash; it starts at 0 in the English edition and 60 twips in
    // otherwise.
    EXPECT_EQ(splash->Programname()->x(), english() ? 0 : twips(60));
    EXPECT_EQ(splash->Copyright()->text(), v.copyright_text);
    EXPECT_EQ(splashSound().calls, QStringList{QStringLiteral("play ") + in("/sfx/startup.wav")});
    EXPECT_TRUE(v.sound_disabled);
    EXPECT_TRUE(v.session.first_game());
    EXPECT_TRUE(v.music_enabled);
    EXPECT_EQ(splash->findChild<QLabel*>(QStringLiteral("Label1")) != nullptr, english());
}

TEST_P(SplashTest, TheMainWindowFollowsTheEndOfTheStartupSound)
{
    openSplash();
    // wavedone polls for the end of the sound every millisecond; closeform (500 ms) and nowave
    // (3000 ms) are configured but idle until a poll decides.
    EXPECT_TRUE(splash->wavedone()->isActive());
    EXPECT_EQ(splash->wavedone()->interval(), 1);
    EXPECT_EQ(splash->closeform()->interval(), 500);
    EXPECT_EQ(splash->nowave()->interval(), 3000);

    splash->wavedone_Timer();
    EXPECT_FALSE(splash->closeform()->isActive()) << "neither finished nor failed: the splash waits";
    EXPECT_FALSE(splash->nowave()->isActive());

    splashSound().isFinished = true;
    splash->wavedone_Timer();
    ASSERT_TRUE(splash->closeform()->isActive());
    // The timer id identifies this run of closeform, because restarting the timer would give a new
    // id.
    const int running = splash->closeform()->timerId();
    splash->wavedone_Timer();
    EXPECT_EQ(splash->closeform()->timerId(), running) << "a later tick must not restart closeform";

    EXPECT_EQ(mainWindowShown, 0);
    // Only closeform's tick shows the main window and hides the splash; finishing the sound alone
    // shows nothing.
    splash->closeform_Timer();
    EXPECT_EQ(mainWindowShown, 1);
    EXPECT_TRUE(splash->isHidden());
}

TEST_P(SplashTest, AnUnplayableStartupSoundGivesThreeSeconds)
{
    openSplash();
    // A failed sound stops the polling and starts the three-second nowave timer in place of
    // closeform; nowave's tick then hands over just as closeform's would.
    splashSound().isFailed = true;
    splash->wavedone_Timer();
    EXPECT_TRUE(splash->nowave()->isActive());
    EXPECT_FALSE(splash->wavedone()->isActive());
    EXPECT_FALSE(splash->closeform()->isActive());
    splash->nowave_Timer();
    EXPECT_EQ(mainWindowShown, 1);
}

TEST_P(SplashTest, ASecondCopyIsRefusedHereOnlyInTheEnglishEdition)
{
    // The fake instance now reports another copy running before the splash opens.
    instance.otherCopy = true;
    if (!english()) {
        openSplash();
        EXPECT_TRUE(prompter.asked.empty()) << "the Danish edition checks before the splash";
        return;
    }
    // The box is answered Ok, after which the program ends through FakeProgramEnd, so ProgramEnded
    // escapes openSplash.
    prompter.expect(BoxAnswer::Ok);
    EXPECT_THROW(openSplash(), ProgramEnded);
    ASSERT_EQ(prompter.asked.size(), 1u);
    EXPECT_EQ(prompter.asked[0].title, QStringLiteral("The game is already running!"));
    EXPECT_EQ(prompter.asked[0].text, QStringLiteral("You can not start more\rthan one copy of this program."));
    EXPECT_EQ(prompter.asked[0].icon, BoxIcon::Error);
    EXPECT_EQ(prompter.asked[0].buttons, BoxButtons::Ok);
}

// Every test runs once for each edition, and editionName names each instance after the edition's
// program name.
INSTANTIATE_TEST_SUITE_P(Editions, SplashTest, ::testing::Values(&englishEdition(), &danishEdition()), editionName);

} // namespace
