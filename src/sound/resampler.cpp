// SDL 2.26's own audio stream loses part of the sound when fed in chunks, so wave voices resample here.
#include "sound/resampler.h"

#include <cmath>

Resampler::Resampler(int fromRate, int toRate) : m_step(double(fromRate) / double(toRate)) {}

void Resampler::convert(const float* in, std::size_t frames, std::vector<float>& out)
{
    if (frames == 0)
        return;
    const double lastIndex = double(frames - 1);
    for (; m_position <= lastIndex; m_position += m_step) {
        const double index = std::floor(m_position);
        const double fraction = m_position - index;
        const auto i = std::ptrdiff_t(index);
        for (int c = 0; c < 2; ++c) {
            const float before = i < 0 ? m_last[c] : in[2 * i + c];
            const float after = double(i) < lastIndex ? in[2 * (i + 1) + c] : before;
            out.push_back(before + float(fraction) * (after - before));
        }
    }
    m_position -= double(frames);
    m_last[0] = in[2 * (frames - 1)];
    m_last[1] = in[2 * (frames - 1) + 1];
}
