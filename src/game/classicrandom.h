// The classic 24-bit generator: uniform single-precision values in [0, 1), reseeded from the time of day.
#pragma once

#include <cstdint>

class ClassicRandom {
public:
    // The next value, uniform in [0, 1).
    float next();
    // Mixes the time of day into the running state: reseeding many times within one tick of the
    // clock still gives different sequences, because the state the draws left behind takes part.
    void reseed(double secondsSinceMidnight);

private:
    std::uint32_t m_state = 0x50000;
};
