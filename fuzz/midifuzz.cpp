// Fuzzes MIDI/RMI loading: the checks and unwrapping, then FluidSynth's player on what they let through.
#include "sound/audiooutput.h"
#include "fuzzinput.h"
#include "sound/midibytes.h"
#include "sound/midivoice.h"
#include "sound/sdlmediafactory.h"
#include "sound/soundfontbank.h"

#include <array>

namespace {
constexpr int mixFrames = 512;
// FluidSynth parses the song in its first render; a few more play its opening.
constexpr int renders = 8;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const std::shared_ptr<AudioOutput> output = AudioOutput::shared();
    static const auto fonts = std::make_shared<SoundFontBank>(QFile::encodeName(SdlMediaFactory::defaultSoundFont()).toStdString());
    if (!fonts->font())
        __builtin_trap(); // without a SoundFont no MIDI would reach FluidSynth

    const Bytes file(data, data + size);
    const Bytes song = standardMidi(file);
    if (!song.empty() && (song.size() > file.size() || song.size() < 14))
        __builtin_trap();

    const QString path = inputFile(data, size, QStringLiteral("music.mid"));
    auto voice = std::make_shared<MidiVoice>(QFile::encodeName(path).toStdString(), fonts);
    voice->feed(*output);
    if (voice->failed() != song.empty())
        __builtin_trap(); // the file path must judge the bytes exactly as the check does
    std::array<float, 2 * mixFrames> mix{};
    for (int i = 0; i < renders && !voice->failed(); ++i)
        voice->mixInto(mix.data(), mixFrames);
    output->remove(*voice);
    return 0;
}
