// Sets up a synthesizer and player for one MIDI file and renders them in the audio callback.
#include "sound/midivoice.h"

#include "sound/audiooutput.h"
#include "sound/soundfontbank.h"

#include <fluidsynth.h>

#include <algorithm>

namespace {
constexpr int renderFrames = 512;
}

MidiVoice::MidiVoice(std::string path, std::shared_ptr<SoundFontBank> fonts) : m_path(std::move(path)), m_fonts(std::move(fonts)) {}

MidiVoice::~MidiVoice()
{
    std::lock_guard guard(m_fonts->lock());
    if (m_player)
        delete_fluid_player(m_player);
    if (m_synth) {
        // The font belongs to the bank: hand it back before the synthesizer would delete it.
        if (m_font)
            fluid_synth_remove_sfont(m_synth, m_font);
        delete_fluid_synth(m_synth);
    }
    if (m_settings)
        delete_fluid_settings(m_settings);
}

bool MidiVoice::feed(AudioOutput& output)
{
    if (load())
        output.add(shared_from_this());
    else
        fail();
    return false;
}

bool MidiVoice::load()
{
    const Bytes song = readStandardMidi(m_path);
    if (song.empty())
        return false;
    fluid_sfont_t* font = m_fonts->font();
    if (!font)
        return false;
    m_settings = SoundFontBank::newSettings();
    m_synth = m_settings ? new_fluid_synth(m_settings) : nullptr;
    if (!m_synth)
        return false;
    // Background music needs no more than linear interpolation; the default fourth-order one makes the
    // synthesis take about a fifth longer.
    fluid_synth_set_interp_method(m_synth, -1, FLUID_INTERP_LINEAR);
    {
        std::lock_guard guard(m_fonts->lock());
        if (fluid_synth_add_sfont(m_synth, font) == FLUID_FAILED)
            return false;
        m_font = font;
    }
    m_player = new_fluid_player(m_synth);
    m_rendered.resize(std::size_t(renderFrames) * 2);
    return m_player && fluid_player_add_mem(m_player, song.data(), song.size()) == FLUID_OK
        && fluid_player_play(m_player) == FLUID_OK;
}

bool MidiVoice::mixInto(float* mix, int frames)
{
    std::lock_guard guard(m_fonts->lock());
    for (int done = 0; done < frames;) {
        const int count = std::min(frames - done, renderFrames);
        fluid_synth_write_float(m_synth, count, m_rendered.data(), 0, 2, m_rendered.data(), 1, 2);
        float* out = mix + std::ptrdiff_t(done) * 2;
        for (int i = 0; i < count * 2; ++i)
            out[i] += m_rendered[std::size_t(i)];
        done += count;
    }
    return checkPlayer();
}

// The player parses its file during the first render, and FluidSynth counts ticks only for a file it could
// parse. A song with none cannot be played (though FluidSynth would only say it ended two seconds later);
// any other repeats at its end, as the game's music should. Looping only from here on: told to loop from the
// start, FluidSynth would retry an unparsable file for ever.
bool MidiVoice::checkPlayer()
{
    if (m_looping)
        return true;
    if (fluid_player_get_total_ticks(m_player) <= 0) {
        fail();
        return false;
    }
    fluid_player_set_loop(m_player, -1);
    m_looping = true;
    return true;
}
