// The game clock's pauses: windows that stop the clock while they stand.
#pragma once

#include <QObject>
#include <QSet>

class QTimer;
struct BoardState;

// The clock stands while any window holding it is open, and goes on when the last of them lets go,
// unless the game is over by then. A window lets go when it is closed with its own buttons or goes.
class ClockPauses final : public QObject {
    Q_OBJECT
public:
    ClockPauses(QTimer& clock, const BoardState& board, QObject* parent);

    // Stops the clock; `window` holds it until it releases it or goes. Holding again stops the clock
    // again (a new game may have started it meanwhile) and counts once.
    void hold(QObject* window);
    void release(QObject* window);

private:
    QTimer& m_clock;
    const BoardState& m_board;
    QSet<QObject*> m_holders;
};
