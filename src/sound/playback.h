// Playing the game's sound effects and music, applying the player's two switches in one place.
#pragma once

#include <QString>

class MediaControl;
struct Variabler;

class Playback {
public:
    Playback(Variabler& v, MediaControl& sound, MediaControl& music);

    // Plays an effect on the window's sound control unless sound effects are off.
    void playwave(const QString& file);
    // Starts (or replaces) the background music and marks it as playing.
    void playmidi(const QString& file);
    // Stops the music and marks it as off.
    void stopmidi();
    // The music file last handed to the music control, also after it stopped.
    QString musicFile() const;

    // The music when the main window loads: the saved file plays when music is on; when it
    // is off the control still learns the file's name. An empty saved file falls back to
    // `fallback` when one is given.
    void startMusicAtLoad(const QString& fallback);

private:
    Variabler& m_v;
    MediaControl& m_sound;
    MediaControl& m_music;
};
