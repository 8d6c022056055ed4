// One game's flow: the board, the clock, game over, and the windows that pause the clock.
#pragma once

#include "game/boardrules.h"

#include <QObject>
#include <QSet>

#include <array>

// What a click did, and whether it finished the game.
struct PieceClick {
    ClickResult verdict;
    bool finished; // the picture is whole: the game is over and the clock stopped
};

// Everything about a game but its drawing: windows forward their events here and show what it
// answers. The clock runs from each new game until the game is finished, and stands while any
// window holding it is open.
class GameSession final : public QObject {
    Q_OBJECT
public:
    explicit GameSession(QObject* parent = nullptr) : QObject(parent) {}

    const BoardState& board() const { return m_board; }
    int clock_min() const { return m_clock.clock_min; }
    int clock_sec() const { return m_clock.clock_sec; }
    bool game_over() const { return m_gameOver; }
    bool first_game() const { return m_firstGame; }
    // The one answer to whether the game clock runs; each decision is announced by clockSwitched.
    bool clockRunning() const { return m_clockRunning; }

    // The next new game is the run's first, which makes no new-game sound.
    void setFirstGame() { m_firstGame = true; }
    // A board as the main window's load sets it up: nothing marked, no picture yet.
    void newBoard();
    // The grid holds a new picture: from now on the pieces show cells, and a game can be won.
    void pictureChanged() { m_pictureSet = true; }
    // Whether piece i carries a frame: it shows another cell than its own. Empty pieces, before any
    // picture, show nothing out of place.
    bool misplaced(int i) const { return m_pictureSet && !m_board.inPlace(i); }

    // Starts a new game with piece k showing cell order[k]: the clock at 0:0 and running (even while
    // a window holds it), clicks taken again, a marked piece left marked. Answers whether the
    // new-game sound is due: for every game but the run's first.
    bool newGame(const std::array<int, BoardState::pieceCount>& order);
    // A click on piece p; a finished game ignores it.
    PieceClick click(int p);
    // One second of the game clock.
    void tick();
    // Looking at the solution costs ten seconds while the game is on; after the finish only when
    // `evenAfterFinish`.
    void chargeSolution(bool evenAfterFinish);

    // Stops the clock; `holder` holds it until it releases it or is destroyed. Holding again stops
    // the clock again (a new game may have started it meanwhile) and counts once.
    void hold(QObject* holder);
    // The clock goes on when the last holder lets go, unless the game is over by then.
    void release(QObject* holder);

signals:
    // The clock must run (true) or stand (false) from now on; sent at every decision, so that a
    // new game restarts the second under way.
    void clockSwitched(bool run);

private:
    void switchClock(bool run);

    BoardState m_board;
    ClockTime m_clock;
    bool m_gameOver = false;
    bool m_firstGame = false;
    bool m_pictureSet = false;
    bool m_clockRunning = false;
    QSet<QObject*> m_holders;
};
