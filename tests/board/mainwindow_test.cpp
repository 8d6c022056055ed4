// The main window's load, picture change, new game and placement frames, in both editions.
#include "mainwindowfixture.h"

#include <QFile>
#include <QLabel>
#include <QTimer>

#include <set>

namespace {

// The load must show a shuffled board in which each piece displays the cell the board names,
// framed when out of place. The clock must be at 0:0 with a one-second timer, and the only media
// call must be the music.
TEST_P(MainWindowTest, LoadStartsAShuffledFirstGameWithMusic)
{
    load();
    EXPECT_EQ(v.current_picture, in(english() ? "/pic/kv2_1.jpg" : "/pic/kv2_1.bmp"));
    EXPECT_EQ(v.pic_folder, in("/pic"));
    EXPECT_EQ(board().sel_first, -1);
    EXPECT_FALSE(v.session.game_over());
    EXPECT_FALSE(v.session.first_game());

    std::set<std::uint64_t> shown;
    int misplaced = 0;
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(window->img_spil(i)->picture(), window->img_gem().cell(board().pieces[i]));
        shown.insert(handleOf(window->img_spil(i)->picture()));
        const bool wrong = board().pieces[i] != i;
        misplaced += wrong ? 1 : 0;
        EXPECT_EQ(window->img_spil(i)->framed(), wrong) << "piece " << i;
        EXPECT_TRUE(window->cirkel(i)->isHidden());
    }
    // Sixteen distinct handles mean no cell is shown twice.
    EXPECT_EQ(shown.size(), 16u);
    // Any order other than the solved one misplaces at least two pieces, so the first game did not
    // start solved.
    EXPECT_GE(misplaced, 2);

    EXPECT_EQ(window->Min()->text(), QStringLiteral("0"));
    EXPECT_EQ(window->Sek()->text(), QStringLiteral("0"));
    EXPECT_TRUE(window->Tid()->isActive());
    EXPECT_EQ(window->Tid()->interval(), 1000);

    // The first game is marked by session flags set before the window loads, and it plays no
    // sound.
    EXPECT_TRUE(sound().calls.isEmpty()) << "the first game makes no new-game sound";
    EXPECT_EQ(music().calls, QStringList{QStringLiteral("play ") + in("/midi/marovela2.mid")});
    EXPECT_TRUE(v.music_enabled);
}

// With music off, the saved file is still handed over by a play, and a stop follows at once, in
// that order.
TEST_P(MainWindowTest, MusicOffStillTellsTheControlTheSavedFile)
{
    save("musicon", QStringLiteral("False"));
    save("lastmidi", QStringLiteral("/music/mine.mid"));
    load();
    EXPECT_EQ(music().calls, (QStringList{QStringLiteral("play /music/mine.mid"), QStringLiteral("stop")}));
    EXPECT_EQ(music().filename(), QStringLiteral("/music/mine.mid"));
    EXPECT_FALSE(v.music_enabled);
}

// An empty lastmidi stays empty in the English edition, which plays an empty name. The Danish
// edition replaces it with the default tune.
TEST_P(MainWindowTest, AnEmptySavedMusicFileFallsBackOnlyInTheDanishEdition)
{
    save("lastmidi", QString());
    load();
    const QString expected = english() ? QString() : in("/midi/marovela2.mid");
    EXPECT_EQ(music().calls, QStringList{QStringLiteral("play ") + expected});
}

// The English default is a .jpg and the Danish one a .bmp; the fixture wrote both.
TEST_P(MainWindowTest, AnEmptySavedPictureFallsBackToTheEditionsDefault)
{
    save("lastpicture", QString());
    load();
    EXPECT_EQ(v.current_picture, in(english() ? "/pic/kv2_1.jpg" : "/pic/kv2_1.bmp"));
    EXPECT_TRUE(window->img_gem().hasSource());
}

// Only the shuffles after the load make the new-game sound. With sound_disabled set, a second
// shuffle adds no call, so the count stays at 1.
TEST_P(MainWindowTest, LaterNewGamesPlayTheNewGameSoundUnlessEffectsAreOff)
{
    load();
    window->shufflepic();
    EXPECT_EQ(sound().calls, QStringList{QStringLiteral("play ") + in("/sfx/newgame.wav")});
    v.sound_disabled = true;
    window->shufflepic();
    EXPECT_EQ(sound().calls.size(), 1);
}

TEST_P(MainWindowTest, NewGameAfterAFinishedGameRestartsTheClockAndKeepsTheMark)
{
    load();
    // 3 * 60 + 7 ticks put 3:07 on the clock, so the reset to 0:0 is visible.
    tick(3 * 60 + 7);
    finishGame();
    // Solving stops the timer, and the new game must restart it.
    ASSERT_FALSE(window->Tid()->isActive());
    window->shufflepic();
    EXPECT_FALSE(v.session.game_over());
    EXPECT_EQ(v.session.clock_min(), 0);
    EXPECT_EQ(v.session.clock_sec(), 0);
    EXPECT_TRUE(window->Tid()->isActive());

    // A mark made during play survives the next shuffle, and its circle stays shown.
    window->img_spil_Click(5);
    window->shufflepic();
    EXPECT_EQ(board().sel_first, 5);
    EXPECT_FALSE(window->cirkel(5)->isHidden());
}

TEST_P(MainWindowTest, FramesFollowTheCellEachPieceShows)
{
    load();
    // Exchanges that leave every cell at home but 2 and 9, placing those two first so that the
    // picture is never whole on the way.
    std::array<int, 16> wanted{0, 1, 9, 3, 4, 5, 6, 7, 8, 2, 10, 11, 12, 13, 14, 15};
    for (const int place : {2, 9, 0, 1, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14, 15}) {
        const auto& pieces = board().pieces;
        // A place that already holds its wanted cell takes no clicks. Otherwise the first click
        // marks it and the second exchanges it with wherever the wanted cell is now.
        if (pieces[place] == wanted[place])
            continue;
        window->img_spil_Click(place);
        // The search runs on the live pieces, because earlier exchanges have moved cells.
        window->img_spil_Click(int(std::find(pieces.begin(), pieces.end(), wanted[place]) - pieces.begin()));
    }
    ASSERT_EQ(board().pieces, wanted);
    // The frames are redrawn from the final board before they are checked.
    window->markpieces();
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(window->img_spil(i)->framed(), i == 2 || i == 9) << i;
}

// skiftpic must throw for a missing file, before touching the board's order or any piece's shown
// cell.
TEST_P(MainWindowTest, AFailedPictureChangeLeavesTheBoardAsItWas)
{
    load();
    const auto order = board().pieces;
    // The shown cells are taken before the call, so the check is against the pictures as they
    // were.
    std::array<CellRef, 16> shown;
    for (int i = 0; i < 16; ++i)
        shown[i] = window->img_spil(i)->picture();
    EXPECT_THROW(window->skiftpic(in("/pic/missing.jpg")), RuntimeError);
    EXPECT_EQ(board().pieces, order);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(window->img_spil(i)->picture(), shown[i]) << i;
}

// Piece 0 sits where the edition's table says. The others lie on an 840-twip grid from 120, each
// 855 twips square, so neighbours overlap by 15. Piece 5, for example, is at (960, 960).
TEST_P(MainWindowTest, LayoutFollowsTheEditionsTable)
{
    load();
    const MainWindowLayout& layout = edition().mainLayout;
    EXPECT_EQ(window->windowTitle(), english() ? QStringLiteral("Kivandi Mosaro") : QStringLiteral("Kivandi Vozozodorodi"));
    EXPECT_EQ(window->objectName(), QStringLiteral("raredudoz"));
    for (int i = 0; i < 16; ++i) {
        const QPoint designed = i == 0 ? layout.firstPiece : QPoint(120 + 840 * (i % 4), 120 + 840 * (i / 4));
        EXPECT_EQ(window->img_spil(i)->geometry(), twipsRect(designed.x(), designed.y(), 855, 855)) << i;
        // Each circle is centred on its piece.
        EXPECT_EQ(window->cirkel(i)->geometry().center(), window->img_spil(i)->geometry().center()) << i;
    }
    const auto* label1 = window->findChild<QLabel*>(QStringLiteral("Label1"));
    ASSERT_NE(label1, nullptr);
    EXPECT_EQ(label1->text(), english() ? QStringLiteral("Time:") : QStringLiteral("Tid:"));
    EXPECT_EQ(window->Sek()->geometry().topLeft(), twipsPoint(layout.sekPos.x(), layout.sekPos.y()));
    EXPECT_TRUE(window->img_hlp()->isHidden());
}

// Every MainWindowTest runs once for each edition, and editionName names each run.
INSTANTIATE_TEST_SUITE_P(Editions, MainWindowTest, ::testing::Values(&englishEdition(), &danishEdition()),
                         editionName);

using EnglishLoadErrorTest = MainWindowTest;

TEST_P(EnglishLoadErrorTest, AMissingPictureOffersToClearTheSetupAndEnds)
{
    // Each pass answers the error box with Ok, then the question with Yes or No. The load ends
    // with ProgramEnded either way, and only Yes starts Rensaro.
    for (const BoxAnswer answer : {BoxAnswer::Yes, BoxAnswer::No}) {
        save("lastpicture", in("/pic/gone.jpg"));
        // The fakes live on for both passes, so their records are cleared first.
        prompter.asked.clear();
        shell.started.clear();
        prompter.expect(BoxAnswer::Ok);
        prompter.expect(answer);
        EXPECT_THROW(load(), ProgramEnded);

        ASSERT_EQ(prompter.asked.size(), 2u);
        const AskedBox& error = prompter.asked[0];
        // The error text is matched exactly, CR LF pairs included.
        EXPECT_EQ(error.text, QStringLiteral("File not found\r\n\r\nTry to clear the setup"));
        EXPECT_EQ(error.title, QStringLiteral("Error"));
        EXPECT_EQ(error.icon, BoxIcon::Error);
        EXPECT_EQ(error.buttons, BoxButtons::Ok);
        const AskedBox& question = prompter.asked[1];
        EXPECT_EQ(question.text, QStringLiteral("Do you want to run the Rensaro program to clear the configuration?"));
        EXPECT_EQ(question.title, QStringLiteral("Rensaro now?"));
        EXPECT_EQ(question.icon, BoxIcon::None);
        EXPECT_EQ(question.buttons, BoxButtons::YesNo);

        if (answer == BoxAnswer::Yes) {
            ASSERT_EQ(shell.started.size(), 1u);
            EXPECT_EQ(shell.started[0].program, in("/Rensaro"));
            EXPECT_EQ(shell.started[0].arguments, QStringList{QStringLiteral("0")});
            EXPECT_EQ(shell.started[0].workingFolder, install.path());
        } else {
            EXPECT_TRUE(shell.started.empty());
        }
        // A load that ends at the error starts no music.
        EXPECT_TRUE(music().calls.isEmpty());
    }
}

// A file with text bytes under a .jpg name gives one error box with Ok. After it every piece shows
// no picture, the timer stays stopped and no music plays.
TEST_P(EnglishLoadErrorTest, AnUndecodablePictureIsReportedAndTheWindowOpensEmpty)
{
    QFile junk(in("/pic/junk.jpg"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not a picture");
    junk.close();
    save("lastpicture", junk.fileName());
    prompter.expect(BoxAnswer::Ok);
    load();

    ASSERT_EQ(prompter.asked.size(), 1u);
    EXPECT_EQ(prompter.asked[0].text, QStringLiteral("Invalid picture"));
    EXPECT_EQ(prompter.asked[0].title, QStringLiteral("Error!"));
    EXPECT_EQ(prompter.asked[0].icon, BoxIcon::Error);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(window->img_spil(i)->picture(), nullptr);
    EXPECT_FALSE(window->Tid()->isActive());
    EXPECT_TRUE(music().calls.isEmpty());
}

// The load-error tests for English run in the English edition only.
INSTANTIATE_TEST_SUITE_P(English, EnglishLoadErrorTest, ::testing::Values(&englishEdition()),
                         editionName);

using DanishLoadErrorTest = MainWindowTest;

// The Danish edition shows no box. The RuntimeError from the load reaches the caller with the
// number FileNotFound.
TEST_P(DanishLoadErrorTest, ALoadErrorIsNotTrappedByTheWindow)
{
    save("lastpicture", in("/pic/gone.bmp"));
    try {
        load();
        // This is reached only if the load returned normally.
        ADD_FAILURE() << "the load did not raise";
    } catch (const RuntimeError& error) {
        EXPECT_EQ(error.number(), errnum::FileNotFound);
    }
    EXPECT_TRUE(prompter.asked.empty());
}

// The Danish load-error test runs in the Danish edition only.
INSTANTIATE_TEST_SUITE_P(Danish, DanishLoadErrorTest, ::testing::Values(&danishEdition()),
                         editionName);

} // namespace
