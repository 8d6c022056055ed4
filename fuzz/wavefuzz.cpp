// Fuzzes the wave/au/snd decoding path: a sound effect voice streaming any bytes into its buffer.
#include "sound/audiooutput.h"
#include "fuzzinput.h"
#include "sound/wavevoice.h"

#include <array>

namespace {
// One device buffer's worth of mixing at a time, as the audio thread takes it.
constexpr int mixFrames = 4096;
// Seconds of sound played at the most: enough to refill the buffer many times, and bounds a file that lasts hours.
constexpr int rounds = 8;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Never opened: voices are added to its mix but no device plays them.
    static const std::shared_ptr<AudioOutput> output = AudioOutput::shared();
    const QString path = inputFile(data, size, QStringLiteral("sound.wav"));
    auto voice = std::make_shared<WaveVoice>(QFile::encodeName(path).toStdString());
    std::array<float, 2 * mixFrames> mix{};
    for (int round = 0; round < rounds && !voice->failed(); ++round) {
        const bool more = voice->feed(*output);
        if (voice->failed())
            break;
        // Drain the one second the voice queues ahead, and a little more.
        bool playing = true;
        for (int block = 0; playing && block <= AudioOutput::sampleRate / mixFrames + 1; ++block)
            playing = voice->mixInto(mix.data(), mixFrames);
        if (!more || !playing)
            break;
    }
    output->remove(*voice);
    return 0;
}
