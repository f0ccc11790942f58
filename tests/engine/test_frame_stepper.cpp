// Steps per display frame when the display's frames drive the game (a browser's animation
// frames): time stamps in, steps out, for displays of every kind.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/loop/frame_stepper.hpp"

namespace engine {
namespace {

// Frames of a display at `hz`, each `jitter(i)` seconds early or late, from t = 50 s.
std::vector<int> StepsOf(double hz, int frames, double jitter = 0.0) {
    FrameStepper stepper;
    std::vector<int> steps;
    for (int i = 0; i < frames; ++i) {
        // A fixed pattern of early and late, up to `jitter` either way.
        const double wobble = jitter * std::sin(static_cast<double>(i) * 2.7);
        steps.push_back(stepper.StepsFor(50.0 + static_cast<double>(i) / hz + wobble));
    }
    return steps;
}

int Sum(const std::vector<int>& steps, std::size_t from = 0) {
    int total = 0;
    for (std::size_t i = from; i < steps.size(); ++i) total += steps[i];
    return total;
}

struct DisplayCase {
    const char* name;
    double hz;
    double jitter;
    int stepsEveryFrameMin;  // each frame past the first runs at least this many steps
    int stepsEveryFrameMax;  // ... and at most this many
};

TEST(FrameStepperTest, EachDisplayRunsSixtyStepsASecondInAnEvenRhythm) {
    const DisplayCase cases[] = {
        {"60 Hz", 60.0, 0.0, 1, 1},
        {"60 Hz, frames up to 4 ms early or late", 60.0, 0.004, 1, 1},
        {"59.94 Hz, followed rather than dropping a step", 59.94, 0.001, 1, 1},
        {"120 Hz: a step every second frame", 120.0, 0.001, 0, 1},
        {"144 Hz", 144.0, 0.0005, 0, 1},
        {"30 Hz: two steps a picture", 30.0, 0.003, 2, 2},
        {"50 Hz", 50.0, 0.0, 1, 2},
    };
    for (const DisplayCase& tc : cases) {
        SCOPED_TRACE(tc.name);
        const int seconds = 20;
        const std::vector<int> steps = StepsOf(tc.hz, static_cast<int>(tc.hz * seconds));
        const std::vector<int> jittered = StepsOf(tc.hz, static_cast<int>(tc.hz * seconds), tc.jitter);
        for (const std::vector<int>* run : {&steps, &jittered}) {
            EXPECT_EQ((*run)[0], 1) << "the first frame shows a step";
            for (std::size_t i = 1; i < run->size(); ++i) {
                ASSERT_GE((*run)[i], tc.stepsEveryFrameMin) << "frame " << i;
                ASSERT_LE((*run)[i], tc.stepsEveryFrameMax) << "frame " << i;
            }
            // The game keeps 60 steps a second of the display's time, give or take one, except
            // where it follows a display just off the game rate.
            EXPECT_NEAR(Sum(*run), std::min(60.0, tc.hz == 59.94 ? tc.hz : 60.0) * seconds, 2.0);
        }
    }
}

TEST(FrameStepperTest, TheStepsOfA120HzDisplayAlternateAndNeverComeTwoAtOnce) {
    const std::vector<int> steps = StepsOf(120.0, 240, 0.001);
    for (std::size_t i = 2; i < steps.size(); ++i)
        ASSERT_EQ(steps[i] + steps[i - 1], 1) << "frames " << i - 1 << " and " << i;
}

struct StallCase {
    const char* name;
    double stallSeconds;
    int stepsAfter;
};

TEST(FrameStepperTest, AStallCatchesUpAFewStepsAtMostThenKeepsTimeFromThere) {
    const StallCase cases[] = {
        {"one frame late", 2.0 / 60.0, 2},
        {"three frames late", 4.0 / 60.0, 4},
        {"a second", 1.0, FrameStepper::kMaxCatchUp},
        {"a hidden page, ten minutes", 600.0, FrameStepper::kMaxCatchUp},
    };
    for (const StallCase& tc : cases) {
        SCOPED_TRACE(tc.name);
        FrameStepper stepper;
        double t = 10.0;
        for (int i = 0; i < 60; ++i, t += 1.0 / 60.0) ASSERT_EQ(stepper.StepsFor(t), 1);
        t += tc.stallSeconds - 1.0 / 60.0;
        EXPECT_EQ(stepper.StepsFor(t), tc.stepsAfter);
        for (int i = 0; i < 120; ++i) {
            t += 1.0 / 60.0;
            ASSERT_EQ(stepper.StepsFor(t), 1) << "frame " << i << " after the stall";
        }
    }
}

TEST(FrameStepperTest, AFrameStampedTwiceOrEarlierRunsNoStep) {
    FrameStepper stepper;
    EXPECT_EQ(stepper.StepsFor(5.0), 1);
    EXPECT_EQ(stepper.StepsFor(5.0), 0);
    EXPECT_EQ(stepper.StepsFor(4.9), 0);
    EXPECT_EQ(stepper.StepsFor(5.0 + 1.0 / 60.0), 1);
}

struct PictureCase {
    const char* name;
    double hz;
    bool still;
    int pictures;  // in one second
};

TEST(FrameStepperTest, AStillScreenIsDrawnAFewTimesASecondAndAMovingOneAtEveryStep) {
    const PictureCase cases[] = {
        {"a match at 60 Hz", 60.0, false, 60},
        {"a match at 120 Hz: the frames without a step draw nothing", 120.0, false, 60},
        {"a match at 30 Hz", 30.0, false, 30},
        {"a menu at 60 Hz", 60.0, true, FramePacer::kIdleDrawRate},
        {"a menu at 120 Hz", 120.0, true, FramePacer::kIdleDrawRate},
    };
    for (const PictureCase& tc : cases) {
        SCOPED_TRACE(tc.name);
        FrameStepper stepper;
        int pictures = 0;
        for (int i = 0; i < static_cast<int>(tc.hz); ++i) {
            const FramePlan plan = stepper.Plan(7.0 + (i + 0.5) / tc.hz, tc.still);
            EXPECT_TRUE(plan.gameFrames > 0 || !plan.draw) << "frame " << i;
            pictures += plan.draw ? 1 : 0;
        }
        EXPECT_NEAR(pictures, tc.pictures, 1);
    }
}

TEST(FrameStepperTest, AStillScreenIsDrawnAtOnceWhenItStopsBeingStill) {
    FrameStepper stepper;
    double t = 3.0;
    for (int i = 0; i < 4; ++i, t += 1.0 / 60.0) stepper.Plan(t, true);
    EXPECT_TRUE(stepper.Plan(t, false).draw);
}

}  // namespace
}  // namespace engine
