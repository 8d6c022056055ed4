// The game clock's pauses.
#include "board/clockpauses.h"

#include "board/boardstate.h"

#include <QTimer>

ClockPauses::ClockPauses(QTimer& clock, const BoardState& board, QObject* parent)
    : QObject(parent), m_clock(clock), m_board(board)
{
}

void ClockPauses::hold(QObject* window)
{
    // The clock stops on every call, even for a window already holding it.
    m_clock.stop();
    if (m_holders.contains(window))
        return;
    m_holders.insert(window);
    // Connected only when the window is first inserted. Should a window be held again after a
    // release, a later extra release call finds nothing to remove and returns at once.
    connect(window, &QObject::destroyed, this, [this, window] { release(window); });
}

void ClockPauses::release(QObject* window)
{
    if (!m_holders.remove(window))
        return;
    // The clock restarts only when this was the last holder and the game is still running.
    if (m_holders.isEmpty() && !m_board.game_over)
        m_clock.start();
}
