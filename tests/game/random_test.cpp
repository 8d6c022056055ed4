// The random source and the shuffle built on it.
#include "game/classicrandom.h"
#include "game/shuffle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

// A clock that stands at one time of day and counts how often it was read.
struct StoppedClock {
    double now = 43200.25;
    int reads = 0;
    // The returned function captures this, so the StoppedClock must outlive every call; each call
    // counts one read and returns now unchanged.
    std::function<double()> reader()
    {
        return [this] {
            ++reads;
            return now;
        };
    }
};

// The parity of a permutation, from its cycle decomposition.
bool isOdd(const std::array<int, 16>& order)
{
    // A cycle of length n is n-1 transpositions and fixed points add none; for example, an order
    // that only swaps 0 and 1 has one 2-cycle, giving 1, which is odd.
    std::array<bool, 16> seen{};
    int transpositions = 0;
    for (int start = 0; start < 16; ++start) {
        int length = 0;
        for (int i = start; !seen[i]; i = order[i]) {
            seen[i] = true;
            ++length;
        }
        // length stays 0 when start was already visited as part of an earlier cycle.
        if (length > 0)
            transpositions += length - 1;
    }
    return transpositions % 2 == 1;
}

TEST(ClassicRandomTest, ValuesAreInTheUnitInterval)
{
    ClassicRandom random;
    float lowest = 1;
    float highest = 0;
    // Reseeding with the same value every 100 draws, every value must lie in [0, 1), and the draws
    // must come within 0.01 of both ends.
    for (int i = 0; i < 20000; ++i) {
        if (i % 100 == 0)
            random.reseed(43200.25);
        const float r = random.next();
        ASSERT_GE(r, 0.0f);
        ASSERT_LT(r, 1.0f);
        lowest = std::min(lowest, r);
        highest = std::max(highest, r);
    }
    EXPECT_LT(lowest, 0.01f);
    EXPECT_GT(highest, 0.99f);
}

TEST(ClassicRandomTest, ReseedingWithinOneClockTickStillVaries)
{
    // A new game reseeds 25 times within one tick; restarting from the clock alone
    // would draw the same pair every time.
    for (const double tick : {0.0, 43200.25, 86399.5}) {
        ClassicRandom random;
        std::set<std::pair<int, int>> pairs;
        // Each step reseeds with the same tick and draws two cells in 0..15; over shuffleSteps
        // steps at least 15 distinct pairs must appear.
        for (int step = 0; step < shuffleSteps; ++step) {
            random.reseed(tick);
            const int a = int(16 * random.next());
            pairs.insert({a, int(16 * random.next())});
        }
        EXPECT_GE(pairs.size(), 15u) << "tick " << tick;
    }
}

TEST(ClassicRandomTest, DifferentClockValuesGiveDifferentSequences)
{
    ClassicRandom a;
    ClassicRandom b;
    a.reseed(100.0);
    // Clock values only 1/64 second apart must already give different first draws.
    b.reseed(100.015625);
    EXPECT_NE(a.next(), b.next());
}

TEST(ShuffleTest, EveryShuffleIsAnOddPermutationAndNeverWhole)
{
    ClassicRandom random;
    StoppedClock clock;
    std::set<std::array<int, 16>> seen;
    for (int game = 0; game < 500; ++game) {
        // Each game's clock reading moves on by 0.37 seconds.
        clock.now = 30000 + game * 0.37;
        const auto order = shuffledOrder(random, clock.reader());
        auto sorted = order;
        std::sort(sorted.begin(), sorted.end());
        for (int k = 0; k < 16; ++k)
            ASSERT_EQ(sorted[k], k) << "not a permutation in game " << game;
        ASSERT_TRUE(isOdd(order)) << "game " << game;
        // Counts the cells whose value differs from their index, with the mutable k walking the
        // indices in order.
        const auto misplaced = std::count_if(order.begin(), order.end(), [k = 0](int cell) mutable { return cell != k++; });
        ASSERT_GE(misplaced, 2);
        seen.insert(order);
    }
    // At most ten repeated orders are allowed among the 500 games.
    EXPECT_GT(seen.size(), 490u);
}

TEST(ShuffleTest, ReseedsOnceForEachOfTheTwentyFiveSteps)
{
    ClassicRandom random;
    StoppedClock clock;
    shuffledOrder(random, clock.reader());
    // One shuffle reads the clock exactly shuffleSteps times, once for each reseed.
    EXPECT_EQ(clock.reads, shuffleSteps);
}

} // namespace
