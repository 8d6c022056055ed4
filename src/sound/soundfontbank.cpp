// Loads the SoundFont into a synthesizer that only keeps it, so music voices can borrow it without a reload.
#include "sound/soundfontbank.h"

#include "sound/audiooutput.h"

#include <fluidsynth.h>

#include <filesystem>

namespace {
// FluidSynth would otherwise print to the console of the game.
void ignoreLog(int, const char*, void*) {}

void silenceFluidSynth()
{
    static std::once_flag once;
    std::call_once(once, [] {
        for (int level = FLUID_PANIC; level < LAST_LOG_LEVEL; ++level)
            fluid_set_log_function(level, &ignoreLog, nullptr);
    });
}
} // namespace

SoundFontBank::SoundFontBank(std::string path) : m_path(std::move(path)) {}

SoundFontBank::~SoundFontBank()
{
    if (m_keeper)
        delete_fluid_synth(m_keeper);
    if (m_settings)
        delete_fluid_settings(m_settings);
}

fluid_sfont_t* SoundFontBank::font()
{
    std::call_once(m_loaded, [this] {
        std::error_code error;
        if (!std::filesystem::is_regular_file(m_path, error))
            return;
        m_settings = newSettings();
        m_keeper = m_settings ? new_fluid_synth(m_settings) : nullptr;
        if (!m_keeper)
            return;
        const int id = fluid_synth_sfload(m_keeper, m_path.c_str(), 0);
        if (id != FLUID_FAILED)
            m_font = fluid_synth_get_sfont_by_id(m_keeper, id);
    });
    return m_font;
}

fluid_settings_t* SoundFontBank::newSettings()
{
    silenceFluidSynth();
    fluid_settings_t* settings = new_fluid_settings();
    if (!settings)
        return nullptr;
    fluid_settings_setnum(settings, "synth.sample-rate", AudioOutput::sampleRate);
    // Background music needs few voices; more would only cost CPU.
    fluid_settings_setint(settings, "synth.polyphony", 64);
    fluid_settings_setint(settings, "synth.reverb.active", 1);
    fluid_settings_setint(settings, "synth.chorus.active", 1);
    fluid_settings_setnum(settings, "synth.gain", 0.5);
    // Pinning the font in RAM fails for ordinary users and only prints warnings.
    fluid_settings_setint(settings, "synth.lock-memory", 0);
    // Only the samples of the instruments a song chooses are read, not the whole font: over 5 MB less.
    fluid_settings_setint(settings, "synth.dynamic-sample-loading", 1);
    // The player follows the samples we render, not a clock thread of its own.
    fluid_settings_setstr(settings, "player.timing-source", "sample");
    return settings;
}
