// The new-game shuffle.
#include "game/shuffle.h"

#include "game/classicrandom.h"

#include <numeric>
#include <utility>

std::array<int, 16> shuffledOrder(ClassicRandom& random, const std::function<double()>& secondsSinceMidnight)
{
    std::array<int, 16> order{};
    std::iota(order.begin(), order.end(), 0);
    // n is 16. Because next() is below 1, int(n * next()) always lies in 0..15.
    const float n = float(order.size());
    for (int step = 0; step < shuffleSteps; ++step) {
        // The reseed happens before each step's draws.
        random.reseed(secondsSinceMidnight());
        const int a = int(n * random.next());
        int b = int(n * random.next());
        // b is drawn again until it differs from a. Each of the 25 steps is then a true
        // transposition, which makes the result odd.
        while (b == a)
            b = int(n * random.next());
        std::swap(order[a], order[b]);
    }
    return order;
}
