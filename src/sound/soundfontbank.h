// The General MIDI SoundFont, loaded once and lent to every music voice's synthesizer.
#pragma once

#include <fluidsynth/types.h>

#include <mutex>
#include <string>

class SoundFontBank {
public:
    explicit SoundFontBank(std::string path);
    ~SoundFontBank();
    SoundFontBank(const SoundFontBank&) = delete;
    SoundFontBank& operator=(const SoundFontBank&) = delete;

    // Loads the file on first call (a few MB: never from a window); null when it is missing or broken.
    fluid_sfont_t* font();

    // Settings for one more synthesizer that renders at the device rate; the caller deletes them.
    static fluid_settings_t* newSettings();

    // Held around anything that touches the shared font: rendering, and lending or taking it back.
    std::mutex& lock() { return m_lock; }

private:
    const std::string m_path;
    std::once_flag m_loaded;
    fluid_settings_t* m_settings = nullptr;
    // Owns the font; never renders.
    fluid_synth_t* m_keeper = nullptr;
    fluid_sfont_t* m_font = nullptr;
    std::mutex m_lock;
};
