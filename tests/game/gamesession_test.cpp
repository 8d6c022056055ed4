// The game's flow without a window: new game, clicks, the finish, the clock and who pauses it.
#include "game/gamesession.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using Order = std::array<int, BoardState::pieceCount>;

// Every cell at home but 3 and 12, which trade places: one exchange finishes the game.
Order oneSwapFromWhole()
{
    // Cells 3 and 12 hold each other's piece.
    return {0, 1, 2, 12, 4, 5, 6, 7, 8, 9, 10, 11, 3, 13, 14, 15};
}

// A session with a picture in the grid, recording every switch of the clock.
struct GameSessionTest : ::testing::Test {
    GameSession session;
    std::vector<bool> switches;

    GameSessionTest()
    {
        // The connection is made before pictureChanged and any new game, so switches records every
        // clock change; pictureChanged gives the grid a picture, without which nothing counts as
        // misplaced or finished.
        QObject::connect(&session, &GameSession::clockSwitched, [this](bool run) { switches.push_back(run); });
        session.pictureChanged();
    }
    void finish()
    {
        // This assumes the oneSwapFromWhole layout with nothing marked: 3 is marked, then 12 swaps
        // with it and must finish the game; the ASSERT only returns from this helper.
        session.click(3);
        ASSERT_TRUE(session.click(12).finished);
    }
};

TEST_F(GameSessionTest, ANewGameDealsTheOrderRestartsTheClockAndKeepsTheMark)
{
    // The first game of the run is flagged here; newGame then returns false for it and clears the
    // flag.
    session.setFirstGame();
    EXPECT_TRUE(session.first_game());
    const Order order{5, 1, 2, 3, 4, 0, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
    EXPECT_FALSE(session.newGame(order)) << "the run's first game makes no sound";
    EXPECT_FALSE(session.first_game());
    EXPECT_EQ(session.board().pieces, order);
    EXPECT_EQ(session.board().sel_first, -1);
    EXPECT_FALSE(session.game_over());
    EXPECT_TRUE(session.clockRunning());
    // A single switch, to running, comes from newGame.
    EXPECT_EQ(switches, std::vector<bool>{true});

    // Sixty-five ticks carry into 1:05.
    for (int i = 0; i < 65; ++i)
        session.tick();
    EXPECT_EQ(session.clock_min(), 1);
    EXPECT_EQ(session.clock_sec(), 5);
    EXPECT_EQ(session.click(7).verdict, ClickResult::Marked);

    // The second game returns true and resets the clock to 0:00, while the mark on 7 survives.
    EXPECT_TRUE(session.newGame(oneSwapFromWhole())) << "every later game makes its sound";
    EXPECT_EQ(session.board().pieces, oneSwapFromWhole());
    EXPECT_EQ(session.clock_min(), 0);
    EXPECT_EQ(session.clock_sec(), 0);
    EXPECT_EQ(session.board().sel_first, 7) << "the mark stays across the new game";
    // The clock was already running, yet it is announced as on a second time.
    EXPECT_EQ(switches, (std::vector<bool>{true, true})) << "announced again, so the second under way restarts";
}

TEST_F(GameSessionTest, OnlyAnExchangeFinishesTheGameAndAFinishedGameIgnoresClicks)
{
    session.newGame(oneSwapFromWhole());
    struct Step {
        int piece;
        ClickResult verdict;
    };
    // Marking and unmarking 3 and 12 in turn never exchanges anything, so the game cannot finish;
    // the last step leaves 3 marked.
    for (const Step& step : {Step{3, ClickResult::Marked}, Step{3, ClickResult::Unmarked}, Step{12, ClickResult::Marked},
                             Step{12, ClickResult::Unmarked}, Step{3, ClickResult::Marked}}) {
        const PieceClick click = session.click(step.piece);
        EXPECT_EQ(click.verdict, step.verdict) << step.piece;
        EXPECT_FALSE(click.finished) << step.piece;
    }
    EXPECT_TRUE(session.misplaced(3));
    EXPECT_TRUE(session.clockRunning());

    // With 3 marked, clicking 12 exchanges them; every cell is then home, so the game ends and the
    // clock is switched off.
    const PieceClick last = session.click(12);
    EXPECT_EQ(last.verdict, ClickResult::Swapped);
    EXPECT_TRUE(last.finished);
    EXPECT_TRUE(session.game_over());
    EXPECT_FALSE(session.clockRunning());
    EXPECT_EQ(switches, (std::vector<bool>{true, false}));
    for (int i = 0; i < BoardState::pieceCount; ++i)
        EXPECT_FALSE(session.misplaced(i)) << i;

    const BoardState before = session.board();
    // After the finish, repeated and other clicks are Ignored, and neither the pieces nor the
    // empty mark change.
    for (const int piece : {0, 0, 5}) {
        const PieceClick ignored = session.click(piece);
        EXPECT_EQ(ignored.verdict, ClickResult::Ignored);
        EXPECT_FALSE(ignored.finished);
    }
    EXPECT_EQ(session.board().pieces, before.pieces);
    EXPECT_EQ(session.board().sel_first, -1);

    // A new game clears game_over.
    session.newGame(oneSwapFromWhole());
    EXPECT_FALSE(session.game_over());
    EXPECT_EQ(session.click(0).verdict, ClickResult::Marked) << "a new game takes clicks again";
}

TEST_F(GameSessionTest, WithoutAPictureNothingIsOutOfPlaceAndNothingFinishes)
{
    // newBoard with no picture after it leaves empty pieces: no cell reports misplaced, and
    // putting the order whole does not finish.
    session.newBoard();
    session.newGame(oneSwapFromWhole());
    for (int i = 0; i < BoardState::pieceCount; ++i)
        EXPECT_FALSE(session.misplaced(i)) << "empty pieces carry no frame: " << i;
    session.click(3);
    const PieceClick whole = session.click(12);
    EXPECT_EQ(whole.verdict, ClickResult::Swapped);
    EXPECT_FALSE(whole.finished) << "empty pieces after a failed load are no finished game";
    EXPECT_FALSE(session.game_over());

    // Once a picture is back, the same order shows only 3 and 12 misplaced.
    session.pictureChanged();
    session.newGame(oneSwapFromWhole());
    EXPECT_TRUE(session.misplaced(3));
    EXPECT_TRUE(session.misplaced(12));
    EXPECT_FALSE(session.misplaced(0));
}

TEST_F(GameSessionTest, TheMainWindowsLoadStartsWithNothingMarked)
{
    session.newGame(oneSwapFromWhole());
    session.click(5);
    // newBoard resets both the mark and the layout to those of a default BoardState.
    session.newBoard();
    EXPECT_EQ(session.board().sel_first, -1);
    EXPECT_EQ(session.board().pieces, BoardState{}.pieces);
}

TEST_F(GameSessionTest, TheSolutionChargesWhilePlayingAndAfterTheFinishOnlyWhenAsked)
{
    session.newGame(oneSwapFromWhole());
    for (int i = 0; i < 45; ++i)
        session.tick();
    // During play, both false and true charge ten seconds: 0:45 becomes 0:55, then 1:05.
    session.chargeSolution(false);
    EXPECT_EQ(session.clock_sec(), 55);
    session.chargeSolution(true);
    EXPECT_EQ(session.clock_min(), 1);
    EXPECT_EQ(session.clock_sec(), 5);

    finish();
    // After the finish, only a charge with true adds the ten seconds, so 1:05 stays with false and
    // becomes 1:15 with true.
    session.chargeSolution(false);
    EXPECT_EQ(session.clock_sec(), 5) << "free after the finish";
    session.chargeSolution(true);
    EXPECT_EQ(session.clock_sec(), 15);
    EXPECT_FALSE(session.clockRunning()) << "a look never starts the clock";
}

TEST_F(GameSessionTest, TheClockGoesOnOnlyWhenTheLastHolderLetsGoAndTheGameIsOn)
{
    // Each case runs its steps on a freshly started game with two holders, a and b; it then
    // compares the switches that followed the new game's own switch and whether the clock is
    // running.
    struct Case {
        const char* what;
        std::function<void(GameSessionTest&, QObject& a, QObject& b)> steps;
        std::vector<bool> switches; // after the new game's own
        bool runningAfter;
    };
    const Case cases[] = {
        {"one holder",
         [](GameSessionTest& t, QObject& a, QObject&) {
             t.session.hold(&a);
             t.session.release(&a);
         },
         {false, true}, true},
        {"holding again stops again and counts once",
         [](GameSessionTest& t, QObject& a, QObject&) {
             // A second hold by the same holder announces another stop, but a single release frees
             // the clock.
             t.session.hold(&a);
             t.session.hold(&a);
             t.session.release(&a);
         },
         {false, false, true}, true},
        {"a new game starts the clock while a holder stands",
         [](GameSessionTest& t, QObject& a, QObject&) {
             // newGame switches the clock on even while a holds it, and a never has to release.
             t.session.hold(&a);
             t.session.newGame(oneSwapFromWhole());
         },
         {false, true}, true},
        {"the holder of a clock a new game restarted stops it again",
         [](GameSessionTest& t, QObject& a, QObject&) {
             // After that restart, a fresh hold by a stops the clock again and its release starts
             // it.
             t.session.hold(&a);
             t.session.newGame(oneSwapFromWhole());
             t.session.hold(&a);
             t.session.release(&a);
         },
         {false, true, false, true}, true},
        {"the last of two holders",
         [](GameSessionTest& t, QObject& a, QObject& b) {
             t.session.hold(&a);
             t.session.hold(&b);
             t.session.release(&a);
             EXPECT_FALSE(t.session.clockRunning()) << "b still holds it";
             t.session.release(&b);
         },
         {false, false, true}, true},
        {"a holder that goes lets go",
         [](GameSessionTest& t, QObject&, QObject&) {
             auto* window = new QObject;
             // Deleting the holder starts the clock again, just as a release would.
             t.session.hold(window);
             delete window;
         },
         {false, true}, true},
        {"the game is over by the time the last holder lets go",
         [](GameSessionTest& t, QObject& a, QObject&) {
             // The hold and the finish each announce a stop; the release after the finish
             // announces nothing and leaves the clock off.
             t.session.hold(&a);
             t.finish();
             t.session.release(&a);
         },
         {false, false}, false},
        {"a window that holds nothing lets go of nothing",
         [](GameSessionTest& t, QObject& a, QObject& b) {
             // Releasing a, which holds nothing, changes nothing before or after b's hold, so b
             // keeps the clock stopped.
             t.session.release(&a);
             t.session.hold(&b);
             t.session.release(&a);
         },
         {false}, false},
    };
    for (const Case& c : cases) {
        // The switches are cleared before and after newGame so that only the case's own switches
        // are compared.
        switches.clear();
        session.newGame(oneSwapFromWhole());
        switches.clear();
        QObject a;
        QObject b;
        c.steps(*this, a, b);
        EXPECT_EQ(switches, c.switches) << c.what;
        EXPECT_EQ(session.clockRunning(), c.runningAfter) << c.what;
        // Whoever still holds the clock lets go before the next case.
        session.release(&a);
        session.release(&b);
    }
}

} // namespace
