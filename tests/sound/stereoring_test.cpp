// The ring between the feeder and the audio callback keeps frames in order across its wrap and never overfills.
#include "sound/stereoring.h"

#include <gtest/gtest.h>

TEST(StereoRing, KeepsOrderAcrossTheWrapAndRefusesWhatDoesNotFit)
{
    StereoRing ring(4);
    const float first[] = {1, -1, 2, -2, 3, -3};
    ASSERT_EQ(ring.write(first, 3), 3u);

    float mix[8] = {};
    ASSERT_EQ(ring.mixInto(mix, 2), 2u);
    EXPECT_EQ(std::vector<float>(mix, mix + 4), (std::vector<float>{1, -1, 2, -2}));

    const float second[] = {4, -4, 5, -5, 6, -6, 7, -7};
    EXPECT_EQ(ring.write(second, 4), 3u) << "only three frames are free";
    EXPECT_EQ(ring.writable(), 0u);

    float more[10] = {10, 10, 10, 10, 10, 10, 10, 10, 10, 10};
    ASSERT_EQ(ring.mixInto(more, 5), 4u);
    EXPECT_EQ(std::vector<float>(more, more + 10), (std::vector<float>{13, 7, 14, 6, 15, 5, 16, 4, 10, 10}))
        << "frames are added onto the mix, in order, and nothing past what was queued";
    EXPECT_EQ(ring.readable(), 0u);
    EXPECT_EQ(ring.writable(), 4u);
}
