// Small seeded random source of our own, so every build draws the same data.
#pragma once

#include <cstdint>

class Rng {
public:
    explicit Rng(std::uint64_t seed) : state_(seed) {}

    std::uint64_t next()
    {
        // splitmix64: tiny, fast and identical on every platform.
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    double uniform(double lo = 0.0, double hi = 1.0)
    {
        return lo + (hi - lo) * double(next() >> 11) * 0x1.0p-53;
    }

    // An integer in [lo, hi).
    int range(int lo, int hi) { return lo + int(next() % std::uint64_t(hi - lo)); }

    bool chance(double p) { return uniform() < p; }

private:
    std::uint64_t state_;
};
