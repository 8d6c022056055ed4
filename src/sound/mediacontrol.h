// One placed media control: plays a sound effect or music file in the background.
#pragma once

#include <QString>

#include <functional>
#include <memory>

class QObject;

class MediaControl {
public:
    virtual ~MediaControl() = default;
    // Starts playback and returns at once; replaces whatever this control was playing.
    // Never raises: an unplayable path shows only as failed() or silence.
    virtual void play(const QString& path) = 0;
    // Harmless on an idle control.
    virtual void stop() = 0;
    // True once the last play() has played to its end.
    virtual bool finished() const = 0;
    // True when the last play() could not be played at all.
    virtual bool failed() const = 0;
    // The path handed to the last play(), also after stop().
    virtual QString filename() const = 0;
    // Calls `over` in `receiver`'s thread once the last play() has finished or failed, so that a window waiting
    // for its sound need not poll for it; another play() drops the wish. False from a control that cannot tell.
    virtual bool whenOver(QObject* receiver, std::function<void()> over)
    {
        (void)receiver;
        (void)over;
        return false;
    }
};

// The two classes of control: effects (wave, au, snd) and music (mid, rmi).
enum class MediaKind { Wave, Midi };

// Makes the controls that windows place; one factory serves the whole program.
class MediaFactory {
public:
    virtual ~MediaFactory() = default;
    virtual std::unique_ptr<MediaControl> create(MediaKind kind) = 0;
};
