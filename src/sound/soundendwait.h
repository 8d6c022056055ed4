// Waiting for a window's sound to end, or giving up a fixed time after it failed.
#pragma once

#include <functional>

class MediaControl;
class QObject;
class QTimer;

class SoundEndWait {
public:
    // `poll` asks the sound every tick where it cannot tell its end itself; `giveUp` runs out the fixed time.
    SoundEndWait(MediaControl& sound, QTimer& poll, QTimer& giveUp);

    // Starts waiting: `look` runs when the sound is over (in `window`'s thread), else on every tick of the poll.
    void start(QObject* window, std::function<void()> look);
    // One look at the sound: whether it has ended. A sound that failed stops the polling and starts the
    // give-up timer instead.
    bool ended();

private:
    MediaControl& m_sound;
    QTimer& m_poll;
    QTimer& m_giveUp;
};
