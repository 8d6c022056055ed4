// The classic 24-bit linear congruential generator with a clock-mixing reseed.
#include "game/classicrandom.h"

#include <bit>

namespace {
constexpr std::uint32_t stateMask = 0xFFFFFF;

// A full-avalanche mix, so neighbouring clock values and states land far apart.
std::uint64_t mix(std::uint64_t x)
{
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}
}

float ClassicRandom::next()
{
    m_state = (m_state * 1140671485u + 12820163u) & stateMask;
    return static_cast<float>(m_state) / static_cast<float>(stateMask + 1);
}

void ClassicRandom::reseed(double secondsSinceMidnight)
{
    const auto clockBits = std::bit_cast<std::uint64_t>(secondsSinceMidnight);
    m_state = static_cast<std::uint32_t>(mix(clockBits ^ (std::uint64_t{m_state} << 40))) & stateMask;
}
