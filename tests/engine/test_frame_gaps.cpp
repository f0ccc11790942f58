// The picture-gap histogram the window reports at exit: count, span, percentile, slowest.
#include <gtest/gtest.h>

#include "engine/loop/frame_gaps.hpp"

namespace engine {
namespace {

TEST(FrameGaps, NoGapsBeforeTheSecondPicture) {
    FrameGaps gaps;
    EXPECT_EQ(gaps.PercentileMs(0.99), 0.0);
    gaps.Presented(3.0);
    EXPECT_EQ(gaps.pictures(), 1);
    EXPECT_EQ(gaps.spanSeconds(), 0.0);
    EXPECT_EQ(gaps.PercentileMs(0.99), 0.0);
    EXPECT_EQ(gaps.slowestMs(), 0.0);
}

TEST(FrameGaps, PercentileFindsTheRareLongGap) {
    // 98 gaps of 16.2 ms, one of 39.8 ms and one stall of two seconds, beyond the histogram.
    FrameGaps gaps;
    double t = 10.0;
    gaps.Presented(t);
    for (int i = 0; i < 98; ++i) gaps.Presented(t += 0.0162);
    gaps.Presented(t += 0.0398);
    gaps.Presented(t += 2.0);
    EXPECT_EQ(gaps.pictures(), 101);
    EXPECT_NEAR(gaps.spanSeconds(), 98 * 0.0162 + 2.0398, 1e-9);
    EXPECT_DOUBLE_EQ(gaps.PercentileMs(0.5), 16.5);
    EXPECT_DOUBLE_EQ(gaps.PercentileMs(0.98), 16.5);
    EXPECT_DOUBLE_EQ(gaps.PercentileMs(0.99), 40.0);
    EXPECT_NEAR(gaps.PercentileMs(1.0), 2000.0, 1e-6);  // beyond the last bucket: the slowest
    EXPECT_NEAR(gaps.slowestMs(), 2000.0, 1e-6);
}

}  // namespace
}  // namespace engine
