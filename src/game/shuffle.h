// The new-game shuffle: 25 exchanges of two different places, reseeding before each.
#pragma once

#include <array>
#include <functional>

class ClassicRandom;

inline constexpr int shuffleSteps = 25;

// The cell each of the 16 pieces shows. Every step reseeds from the time of day that
// `secondsSinceMidnight` reads, and exchanges two different entries, so the result is always an odd
// permutation: a new game never starts with the picture whole.
std::array<int, 16> shuffledOrder(ClassicRandom& random, const std::function<double()>& secondsSinceMidnight);
