// The longest time the window's thread could not answer its event loop, seen by a 1 ms heartbeat, and how much
// of that time the thread itself was busy (the rest it waited for a core, or for the X server).
#pragma once

#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>
#include <ctime>

// A zero timer would keep a core busy and slow down the work in the thread pool that is measured beside it.
class StallMeter {
public:
    StallMeter()
    {
        m_clock.start();
        m_beat.setTimerType(Qt::PreciseTimer);
        m_beat.setInterval(1);
        QObject::connect(&m_beat, &QTimer::timeout, [this] { beat(); });
        m_beat.start();
    }

    // The longest gap between two beats, less the beat itself.
    double longestStallMs() const { return std::max<qint64>(0, m_longest - 1'000'000) / 1e6; }
    // The window thread's own CPU time within that gap.
    double busyInLongestMs() const { return double(m_busyInLongest) / 1e6; }

private:
    static qint64 threadCpuNs()
    {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return qint64(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
    }

    void beat()
    {
        const qint64 now = m_clock.nsecsElapsed();
        const qint64 cpu = threadCpuNs();
        if (now - m_last > m_longest) {
            m_longest = now - m_last;
            m_busyInLongest = cpu - m_lastCpu;
        }
        m_last = now;
        m_lastCpu = cpu;
    }

    QElapsedTimer m_clock;
    QTimer m_beat;
    qint64 m_last = 0;
    qint64 m_lastCpu = threadCpuNs();
    qint64 m_longest = 0;
    qint64 m_busyInLongest = 0;
};
