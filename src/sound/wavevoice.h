// A sound effect: any file libsndfile reads, streamed in chunks and converted to the device format.
#pragma once

#include "sound/resampler.h"
#include "sound/voice.h"

#include <sndfile.h>

#include <atomic>
#include <memory>
#include <string>
#include <vector>

class StereoRing;

class WaveVoice final : public Voice {
public:
    explicit WaveVoice(std::string path);
    ~WaveVoice() override;

    bool feed(AudioOutput& output) override;
    bool mixInto(float* mix, int frames) override;

private:
    bool open();
    void decode();
    bool queueConverted();

    const std::string m_path;
    SNDFILE* m_file = nullptr;
    int m_fileChannels = 0;
    sf_count_t m_chunkFrames = 0;
    std::unique_ptr<Resampler> m_resampler;
    std::vector<float> m_fileFrames;
    std::vector<float> m_stereoFrames;
    // Converted frames that did not fit in the ring yet.
    std::vector<float> m_converted;
    std::size_t m_convertedQueued = 0;
    std::unique_ptr<StereoRing> m_ring;
    std::size_t m_queuedFrames = 0;
    bool m_mixing = false;
    std::atomic<bool> m_decoded{false};
};
