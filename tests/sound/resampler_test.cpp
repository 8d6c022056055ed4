// Rate conversion keeps a sound's length and shape, however the decoder happens to chunk it.
#include "sound/resampler.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {
// A ramp on the left and its negative on the right: interpolation must reproduce it exactly.
std::vector<float> ramp(std::size_t frames)
{
    std::vector<float> samples;
    for (std::size_t i = 0; i < frames; ++i) {
        samples.push_back(float(i));
        samples.push_back(-float(i));
    }
    return samples;
}

std::vector<float> convertInChunks(int fromRate, const std::vector<float>& in, std::size_t chunk)
{
    Resampler resampler(fromRate, 44100);
    std::vector<float> out;
    for (std::size_t at = 0; at < in.size() / 2; at += chunk)
        resampler.convert(in.data() + 2 * at, std::min(chunk, in.size() / 2 - at), out);
    return out;
}
} // namespace

class Resampling : public testing::TestWithParam<int> {};

TEST_P(Resampling, KeepsLengthAndShapeWhateverTheChunks)
{
    const int rate = GetParam();
    const std::size_t frames = std::size_t(rate) / 2;
    const std::vector<float> in = ramp(frames);
    const std::vector<float> whole = convertInChunks(rate, in, frames);

    // Only the span after the last input frame is left out: it has nothing to interpolate towards.
    EXPECT_NEAR(double(whole.size() / 2), 0.5 * 44100, 44100.0 / rate + 1);
    const double step = double(rate) / 44100;
    for (std::size_t k = 0; k < whole.size() / 2; ++k) {
        ASSERT_NEAR(whole[2 * k], double(k) * step, 1e-2) << "frame " << k;
        ASSERT_EQ(whole[2 * k + 1], -whole[2 * k]) << "frame " << k;
    }
    for (std::size_t chunk : {1u, 7u, 512u, 2048u})
        EXPECT_EQ(convertInChunks(rate, in, chunk), whole) << "in chunks of " << chunk;
}

INSTANTIATE_TEST_SUITE_P(Rates, Resampling, testing::Values(8000, 11025, 22050, 44100, 48000, 96000));
