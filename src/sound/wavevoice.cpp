// Streams a sound file through libsndfile and the resampler into the voice's ring buffer.
#include "sound/wavevoice.h"

#include "sound/audiooutput.h"
#include "sound/stereoring.h"

#include <sndfile.h>

#include <algorithm>
#include <filesystem>

namespace {
// Frames converted per read; a low-rate file reads fewer, so one read never expands into a flood.
constexpr sf_count_t chunkFrames = 2048;
// One second queued ahead: enough to ride out the feeder loading a SoundFont meanwhile.
constexpr std::size_t ringFrames = AudioOutput::sampleRate;

// Even channels lean left, odd ones right; averaging keeps any one channel's level.
void toStereo(const float* in, int channels, sf_count_t frames, float* out)
{
    for (sf_count_t f = 0; f < frames; ++f, in += channels, out += 2) {
        if (channels == 1) {
            out[0] = out[1] = in[0];
            continue;
        }
        float left = 0.0f;
        float right = 0.0f;
        for (int c = 0; c < channels; ++c)
            (c % 2 == 0 ? left : right) += in[c];
        out[0] = left / float((channels + 1) / 2);
        out[1] = right / float(channels / 2);
    }
}
} // namespace

WaveVoice::WaveVoice(std::string path) : m_path(std::move(path)) {}

WaveVoice::~WaveVoice()
{
    if (m_file)
        sf_close(m_file);
}

bool WaveVoice::feed(AudioOutput& output)
{
    if (!m_file && !open()) {
        fail();
        return false;
    }
    decode();
    if (!m_mixing) {
        // A header that promises frames the file does not hold.
        if (m_queuedFrames == 0 && m_decoded.load(std::memory_order_relaxed)) {
            fail();
            return false;
        }
        output.add(shared_from_this());
        m_mixing = true;
    }
    return !m_decoded.load(std::memory_order_relaxed);
}

bool WaveVoice::open()
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(m_path, error))
        return false;
    SF_INFO info{};
    m_file = sf_open(m_path.c_str(), SFM_READ, &info);
    if (!m_file || info.frames <= 0 || info.channels <= 0 || info.samplerate <= 0)
        return false;
    m_fileChannels = info.channels;
    m_resampler = std::make_unique<Resampler>(info.samplerate, AudioOutput::sampleRate);
    m_chunkFrames = std::clamp<sf_count_t>(chunkFrames * info.samplerate / AudioOutput::sampleRate, 1, chunkFrames);
    m_fileFrames.resize(std::size_t(m_chunkFrames) * std::size_t(m_fileChannels));
    m_stereoFrames.resize(std::size_t(m_chunkFrames) * 2);
    m_ring = std::make_unique<StereoRing>(ringFrames);
    return true;
}

// Reads on until the ring is full, so a long file never sits in memory whole.
void WaveVoice::decode()
{
    while (queueConverted()) {
        const sf_count_t got = sf_readf_float(m_file, m_fileFrames.data(), m_chunkFrames);
        if (got <= 0) {
            m_decoded.store(true, std::memory_order_release);
            return;
        }
        toStereo(m_fileFrames.data(), m_fileChannels, got, m_stereoFrames.data());
        m_converted.clear();
        m_convertedQueued = 0;
        m_resampler->convert(m_stereoFrames.data(), std::size_t(got), m_converted);
    }
}

// True once every converted frame is in the ring.
bool WaveVoice::queueConverted()
{
    const std::size_t frames = m_converted.size() / 2;
    const std::size_t written = m_ring->write(m_converted.data() + 2 * m_convertedQueued, frames - m_convertedQueued);
    m_convertedQueued += written;
    m_queuedFrames += written;
    return m_convertedQueued == frames;
}

bool WaveVoice::mixInto(float* mix, int frames)
{
    // Read before draining: once decoding is done, an empty ring means the last sample is out.
    const bool decoded = m_decoded.load(std::memory_order_acquire);
    m_ring->mixInto(mix, std::size_t(frames));
    if (decoded && m_ring->readable() == 0) {
        finish();
        return false;
    }
    return true;
}
