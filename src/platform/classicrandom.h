// The classic 24-bit generator: uniform single-precision values in [0, 1), reseeded from a clock.
#pragma once

#include <cstdint>

class Clock;

class ClassicRandom {
public:
    // The next value, uniform in [0, 1).
    float next();
    // Mixes the clock into the running state: reseeding many times within one clock tick
    // still gives different sequences, because the state the draws left behind takes part.
    void reseed(const Clock& clock);

private:
    std::uint32_t m_state = 0x50000;
};
