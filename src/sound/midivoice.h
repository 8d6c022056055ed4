// A piece of music: a MIDI file rendered by a FluidSynth synthesizer of its own that borrows the shared SoundFont.
#pragma once

#include "sound/midibytes.h"
#include "sound/voice.h"

#include <fluidsynth/types.h>

#include <memory>
#include <string>
#include <vector>

class SoundFontBank;

class MidiVoice final : public Voice {
public:
    MidiVoice(std::string path, std::shared_ptr<SoundFontBank> fonts);
    ~MidiVoice() override;

    bool feed(AudioOutput& output) override;
    bool mixInto(float* mix, int frames) override;

private:
    bool load();
    bool checkPlayer();

    const std::string m_path;
    const std::shared_ptr<SoundFontBank> m_fonts;
    fluid_settings_t* m_settings = nullptr;
    fluid_synth_t* m_synth = nullptr;
    fluid_sfont_t* m_font = nullptr;
    fluid_player_t* m_player = nullptr;
    bool m_looping = false;
    std::vector<float> m_rendered;
};
