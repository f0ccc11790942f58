// The page's pixels per CSS pixel: capped, and lowered only while the drawing holds the pictures
// up.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/loop/pixel_ratio_cap.hpp"

namespace engine {
namespace {

TEST(PixelRatioCapTest, StartsAtTheDevicesRatioUpToTheCap) {
    struct Case {
        double device, expected;
    } const cases[] = {{1.0, 1.0},
                       {1.5, 1.5},
                       {2.0, 2.0},
                       {2.625, PixelRatioCap::kMostRatio},
                       {3.0, PixelRatioCap::kMostRatio},
                       {0.0, 1.0},
                       {-2.0, 1.0},
                       {std::numeric_limits<double>::quiet_NaN(), 1.0}};
    for (const Case& c : cases) EXPECT_EQ(PixelRatioCap(c.device).ratio(), c.expected) << c.device;
}

// `frames` drawn frames, each `gapMs` after the last with `gameMs` of game code; how many times
// the ratio changed.
int Changes(PixelRatioCap& cap, int frames, double gapMs, double gameMs, bool drew = true) {
    int changes = 0;
    for (int i = 0; i < frames; ++i) changes += cap.Frame(gapMs, gameMs, drew) ? 1 : 0;
    return changes;
}

// Judged frames in one window of frames `gapMs` apart.
int WindowFrames(double gapMs) { return static_cast<int>(std::ceil(PixelRatioCap::kWindowMs / gapMs)); }

TEST(PixelRatioCapTest, SlowDrawingStepsDownAfterASlowSpellOfTimeNotFrames) {
    // A little slow, and very slow: the step comes after the same seconds, not the same frames.
    for (const double gapMs : {25.0, 75.0}) {
        PixelRatioCap cap(3.0);
        const int spell = PixelRatioCap::kSlowWindows * WindowFrames(gapMs);
        // The first frame has no drawn one before it; a slow spell later the ratio comes down.
        EXPECT_EQ(Changes(cap, spell, gapMs, 1.0), 0) << gapMs;
        EXPECT_EQ(Changes(cap, 1, gapMs, 1.0), 1) << gapMs;
        EXPECT_DOUBLE_EQ(cap.ratio(), 2.0 * PixelRatioCap::kStepDown) << gapMs;
    }
}

TEST(PixelRatioCapTest, SlowDrawingStepsDownToOneAndNoFurther) {
    PixelRatioCap cap(3.0);
    EXPECT_EQ(Changes(cap, 100 * WindowFrames(25.0), 25.0, 1.0), 3);
    EXPECT_DOUBLE_EQ(cap.ratio(), PixelRatioCap::kLeastRatio);
}

TEST(PixelRatioCapTest, KeepsTheRatioWhenTheDrawingIsNotToBlame) {
    struct Case {
        const char* what;
        double gapMs, gameMs;
        bool drew;
    } const cases[] = {
        {"sixty a second", 1000.0 / 60.0, 1.0, true},
        {"fifty a second, just", PixelRatioCap::kSlowGapMs, 1.0, true},
        {"slow game code", 30.0, 16.0, true},
        {"a still screen drawing nothing", 40.0, 1.0, false},
    };
    for (const Case& c : cases) {
        PixelRatioCap cap(2.0);
        EXPECT_EQ(Changes(cap, 10 * WindowFrames(1000.0 / 60.0), c.gapMs, c.gameMs, c.drew), 0) << c.what;
        EXPECT_EQ(cap.ratio(), 2.0) << c.what;
    }
}

TEST(PixelRatioCapTest, AFewStallsInAWindowChangeNothing) {
    PixelRatioCap cap(2.0);
    int changes = 0;
    for (int i = 0; i < 10 * WindowFrames(1000.0 / 60.0); ++i) {
        changes += cap.Frame(i % 10 == 0 ? 200.0 : 1000.0 / 60.0, 1.0, true) ? 1 : 0;
    }
    EXPECT_EQ(changes, 0);
}

TEST(PixelRatioCapTest, SlowSpellsShorterThanTheLimitAreForgiven) {
    // One slow window, then a good one, over and over: never slow windows enough in a row.
    PixelRatioCap cap(2.0);
    int changes = 0;
    for (int i = 0; i < 10; ++i) {
        changes += Changes(cap, WindowFrames(25.0), 25.0, 1.0);
        changes += Changes(cap, WindowFrames(1000.0 / 60.0), 1000.0 / 60.0, 1.0);
    }
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(cap.ratio(), 2.0);
}

TEST(PixelRatioCapTest, OnlyFramesDrawnBackToBackAreJudged) {
    // Drawn every other frame (a still screen's pace): no pair, so no judgement however slow.
    PixelRatioCap cap(2.0);
    for (int i = 0; i < 10 * WindowFrames(1000.0 / 60.0); ++i) EXPECT_FALSE(cap.Frame(40.0, 1.0, i % 2 == 0));
    EXPECT_EQ(cap.ratio(), 2.0);
}

}  // namespace
}  // namespace engine
