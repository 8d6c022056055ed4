// Converts a stream of stereo frames to another sample rate by linear interpolation, one chunk at a time.
#pragma once

#include <cstddef>
#include <vector>

class Resampler {
public:
    Resampler(int fromRate, int toRate);

    // Appends to `out` every output frame that falls within the input so far; chunk sizes do not change the result.
    void convert(const float* in, std::size_t frames, std::vector<float>& out);

private:
    const double m_step;
    // Where the next output frame lies, in input frames from the start of the coming chunk; -1 is the last frame before it.
    double m_position = 0;
    float m_last[2] = {0, 0};
};
