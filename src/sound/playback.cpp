// Playing the game's sound effects and music.
#include "sound/playback.h"

#include "sound/mediacontrol.h"
#include "game/variabler.h"

// Holds references only, so the variables and both controls must outlive this object.
Playback::Playback(Variabler& v, MediaControl& sound, MediaControl& music) : m_v(v), m_sound(sound), m_music(music) {}

void Playback::playwave(const QString& file)
{
    // The switch is read on every call; turning sound off does not cut short an effect already
    // playing.
    if (!m_v.sound_disabled)
        m_sound.play(file);
}

void Playback::playmidi(const QString& file)
{
    m_music.play(file);
    // Marked as on even if the file turns out unplayable, since play() reports that only through
    // failed().
    m_v.music_enabled = true;
}

void Playback::stopmidi()
{
    m_music.stop();
    m_v.music_enabled = false;
}

QString Playback::musicFile() const
{
    return m_music.filename();
}

void Playback::startMusicAtLoad(const QString& fallback)
{
    if (m_v.music_enabled) {
        // With lastmidi empty and fallback "a.mid", "a.mid" plays; a non-empty lastmidi always
        // wins over the fallback.
        playmidi(m_v.lastmidi.isEmpty() && !fallback.isEmpty() ? fallback : m_v.lastmidi);
    } else {
        // Play then stop so that musicFile() still returns the saved name while music_enabled
        // stays false.
        m_music.play(m_v.lastmidi);
        m_music.stop();
    }
}
