// One game's flow: the board, the clock, game over, and the windows that pause the clock.
#include "game/gamesession.h"

void GameSession::newBoard()
{
    // The pieces go back to the identity order and sel_first to -1.
    m_board = BoardState{};
    m_pictureSet = false;
}

bool GameSession::newGame(const std::array<int, BoardState::pieceCount>& order)
{
    // The flag is read before it is cleared, so only the run's first game answers false.
    const bool soundDue = !m_firstGame;
    m_firstGame = false;
    m_gameOver = false;
    m_clock = ClockTime{};
    m_board.pieces = order;
    // The clock is switched on here without looking at m_holders.
    switchClock(true);
    return soundDue;
}

PieceClick GameSession::click(int p)
{
    if (m_gameOver)
        return {ClickResult::Ignored, false};
    const ClickResult verdict = clickPiece(m_board, p);
    // Without a picture the identity board already counts as all in place, so it must not end a
    // game.
    if (!m_pictureSet || !m_board.allInPlace())
        return {verdict, false};
    m_gameOver = true;
    switchClock(false);
    return {verdict, true};
}

void GameSession::tick()
{
    tickClock(m_clock);
}

void GameSession::chargeSolution(bool evenAfterFinish)
{
    if (!m_gameOver || evenAfterFinish)
        addSolutionPenalty(m_clock);
}

void GameSession::hold(QObject* holder)
{
    // The destroyed connection is made only on the first hold. A destroyed holder then releases
    // exactly once.
    if (!m_holders.contains(holder)) {
        m_holders.insert(holder);
        connect(holder, &QObject::destroyed, this, [this, holder] { release(holder); });
    }
    switchClock(false);
}

void GameSession::release(QObject* holder)
{
    // A holder that is unknown or already released changes nothing. This covers the destroyed
    // signal after an explicit release.
    if (!m_holders.remove(holder))
        return;
    if (m_holders.isEmpty() && !m_gameOver)
        switchClock(true);
}

void GameSession::switchClock(bool run)
{
    // The signal is sent even when the state does not change, so listeners can restart their
    // second.
    m_clockRunning = run;
    emit clockSwitched(run);
}
