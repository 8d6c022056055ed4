// Waiting for a window's sound to end, or giving up a fixed time after it failed.
#include "sound/soundendwait.h"

#include "sound/mediacontrol.h"

#include <QTimer>

SoundEndWait::SoundEndWait(MediaControl& sound, QTimer& poll, QTimer& giveUp)
    : m_sound(sound), m_poll(poll), m_giveUp(giveUp)
{
}

void SoundEndWait::start(QObject* window, std::function<void()> look)
{
    // Polling every millisecond would keep a few percent of a core busy while the player waits: a sound that
    // can tell its end wakes the window instead.
    if (!m_sound.whenOver(window, std::move(look)))
        m_poll.start();
}

bool SoundEndWait::ended()
{
    if (m_sound.finished())
        return true;
    if (m_sound.failed()) {
        m_giveUp.start();
        m_poll.stop();
    }
    return false;
}
