// The closing animation: the blinking text, the change of scene and the end of the program.
#include "mainwindowfixture.h"

#include "info/endingwindow.h"

#include <QCloseEvent>
#include <QFile>

#include <sndfile.h>

namespace {

// The window is built once the base set-up is done, so every test starts just after the closing
// animation opened, with its sound already playing.
class EndingTest : public MainWindowTest {
protected:
    std::unique_ptr<EndingWindow> ending;

    void SetUp() override
    {
        MainWindowTest::SetUp();
        ending = std::make_unique<EndingWindow>(*app, services, untrapped);
    }
    // The closing sound is the most recently made media control.
    FakeMediaControl& endSound() const { return *media.made.back(); }
    QColor textColour() const { return ending->Label1()->palette().color(QPalette::WindowText); }
};

TEST_P(EndingTest, PlaysTheClosingSoundAndStartsItsTimers)
{
    EXPECT_EQ(endSound().calls, QStringList{QStringLiteral("play ") + in("/sfx/end.wav")});
    EXPECT_EQ(ending->Label1()->text(), QStringLiteral("Velmorasin"));
    EXPECT_EQ(ending->Label1()->font().pointSizeF(), english() ? 24 : 21.75);
    EXPECT_EQ(ending->Label1()->width(), ending->width());
    // Every timer except nowave starts at once; nowave runs only when the sound cannot be played.
    const std::pair<QTimer*, int> timers[] = {
        {ending->closer(), 1}, {ending->blinking(), 250}, {ending->Timer1(), 2646}, {ending->nowave(), 4026}};
    for (const auto& [timer, interval] : timers) {
        EXPECT_EQ(timer->interval(), interval) << timer->objectName().toStdString();
        EXPECT_EQ(timer->isActive(), timer != ending->nowave()) << timer->objectName().toStdString();
    }
}

TEST_P(EndingTest, TheTextBlinksGreenYellowBlue)
{
    const QColor cycle[] = {QColor(0x00, 0xC0, 0x00), QColor(0xFF, 0xFF, 0x00), QColor(0x00, 0x00, 0xFF)};
    // Seven ticks run through two full cycles, and the seventh reading (tick 6) is green again.
    for (int tick = 0; tick < 7; ++tick) {
        EXPECT_EQ(textColour(), cycle[tick % 3]) << "after " << tick * 250 << " ms";
        ending->blinking_Timer();
    }
}

TEST_P(EndingTest, TheSecondSceneShowsTheHeart)
{
    EXPECT_TRUE(ending->Hjerte()->isHidden());
    // The scene change happens on the first tick and stays the same on the next one.
    for (int tick = 0; tick < 2; ++tick) {
        ending->Timer1_Timer();
        EXPECT_FALSE(ending->Hjerte()->isHidden());
        EXPECT_TRUE(ending->arrowAndCircle()->isHidden());
        EXPECT_EQ(ending->Label1()->text(), QStringLiteral("Tavunomi!"));
    }
}

TEST_P(EndingTest, TheProgramEndsWhenTheSoundHasPlayed)
{
    // While the sound is still playing, a closer tick only keeps waiting.
    ending->closer_Timer();
    EXPECT_TRUE(ending->closer()->isActive());
    endSound().isFinished = true;
    // Ending the program throws ProgramEnded, which the test can catch.
    EXPECT_THROW(ending->closer_Timer(), ProgramEnded);
}

TEST_P(EndingTest, AnUnplayableSoundEndsTheProgramAfterTheFixedWait)
{
    // A failed sound stops closer and hands over to nowave's fixed 4026 ms wait.
    endSound().isFailed = true;
    ending->closer_Timer();
    EXPECT_FALSE(ending->closer()->isActive());
    EXPECT_TRUE(ending->nowave()->isActive());
    EXPECT_THROW(ending->nowave_Timer(), ProgramEnded);
}

TEST_P(EndingTest, ItCannotBeClosed)
{
    // The close event is refused, so the animation cannot be cut short.
    QCloseEvent close;
    QCoreApplication::sendEvent(ending.get(), &close);
    EXPECT_FALSE(close.isAccepted());
}

// The closing sound decides how long the animation runs: the shipped one lasts well past the change to the
// heart, and not so long that the player waits.
TEST(ClosingSound, OutlastsTheFirstSceneByAMoment)
{
    const QByteArray path = QByteArrayLiteral(KIVANDI_DATA_DIR "/sfx/end.wav");
    if (!QFile::exists(QFile::decodeName(path)))
        GTEST_SKIP() << "the game's sounds are not generated in " << KIVANDI_DATA_DIR;
    SF_INFO info{};
    SNDFILE* file = sf_open(path.constData(), SFM_READ, &info);
    ASSERT_NE(file, nullptr) << sf_strerror(nullptr);
    sf_close(file);
    // The duration is frames divided by the sample rate; 176400 frames at 44100 Hz is 4 s. It must
    // reach 3.646 s (Timer1's 2646 ms plus one second) and stay within 5 s.
    const double seconds = double(info.frames) / info.samplerate;
    EXPECT_GE(seconds, 2.646 + 1.0);
    EXPECT_LE(seconds, 5.0);
}

INSTANTIATE_TEST_SUITE_P(Editions, EndingTest, ::testing::Values(&englishEdition(), &danishEdition()), editionName);

} // namespace
