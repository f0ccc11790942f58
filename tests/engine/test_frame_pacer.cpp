// The frame pacer on a fake clock: a fake display that honours (or ignores) the swap interval,
// a fake renderer that takes time, and a window loop like the real one around them.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/loop/frame_pacer.hpp"

namespace engine {
namespace {

class FakeClock final : public FrameClock {
public:
    double Now() override { return now; }
    void Sleep(double seconds) override {
        ++sleeps;
        now += seconds + oversleep;
    }
    void Advance(double seconds) { now += seconds; }

    double now = 100.0;
    double oversleep = 0.0;  // how late the OS wakes us from a sleep
    int sleeps = 0;
};

struct Display {
    double hz = 60.0;          // real refresh
    double reportedHz = 60.0;  // what the system says it is
    bool vsync = true;         // a swap interval is offered
    bool honoursInterval = true;
    bool forcesVsync = false;  // waits for a refresh even when asked not to
    double drawSeconds = 0.002;

    // Presents a picture: rendering, then the wait for the refresh the swap interval asks for.
    void Present(FakeClock& clock, int interval) const {
        clock.Advance(drawSeconds);
        const int wait = forcesVsync ? std::max(interval, 1) : (honoursInterval ? interval : 0);
        if (wait <= 0) return;
        const double period = 1.0 / hz;
        const double next = (std::floor(clock.now / period) + wait) * period;
        clock.now = next;
    }
};

struct LoopResult {
    long gameFrames = 0;
    long pictures = 0;
    double seconds = 0.0;
};

// Runs the loop for `seconds` of fake time; each game frame costs `frameCost`.
LoopResult Loop(FramePacer& pacer, FakeClock& clock, const Display& display, double seconds,
                bool idle = false, double frameCost = 0.0003) {
    LoopResult run;
    const double start = clock.now;
    while (clock.now - start < seconds) {
        const FramePlan plan = pacer.Next(idle);
        run.gameFrames += plan.gameFrames;
        clock.Advance(frameCost * plan.gameFrames);
        if (plan.draw) {
            display.Present(clock, pacer.swapInterval());
            pacer.Presented();
            ++run.pictures;
        }
    }
    run.seconds = clock.now - start;
    return run;
}

PacerSettings SettingsFor(const Display& d, int drawCap = 0) {
    PacerSettings s;
    s.displayHz = d.reportedHz;
    s.vsyncAvailable = d.vsync;
    s.drawCap = drawCap;
    return s;
}

TEST(FramePacer, SixtyGameFramesASecondOnAnyDisplay) {
    struct Case {
        std::string name;
        Display display;
        int drawCap;
        bool locks;       // expected to ride on the display's refresh
        double pictures;  // pictures a second, roughly
    };
    const Case cases[] = {
        {"60 Hz with vsync", {}, 0, true, 60},
        {"59.94 Hz with vsync", {.hz = 59.94, .reportedHz = 59.94}, 0, true, 59.94},
        {"30 Hz with vsync", {.hz = 30, .reportedHz = 30}, 0, true, 30},
        {"120 Hz with vsync", {.hz = 120, .reportedHz = 120}, 0, true, 60},
        {"144 Hz with vsync", {.hz = 144, .reportedHz = 144}, 0, false, 60},
        {"144 Hz forcing vsync", {.hz = 144, .reportedHz = 144, .forcesVsync = true}, 0, false, 60},
        {"no vsync at all", {.vsync = false, .honoursInterval = false}, 0, false, 60},
        {"vsync offered but ignored", {.honoursInterval = false}, 0, false, 60},
        {"60 Hz capped at 30", {}, 30, true, 30},
        {"no vsync capped at 30", {.vsync = false, .honoursInterval = false}, 30, false, 30},
        {"144 Hz capped at 30", {.hz = 144, .reportedHz = 144}, 30, false, 30},
        {"60 Hz, pictures take 25 ms", {.drawSeconds = 0.025}, 0, false, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeClock clock;
        FramePacer pacer(clock, SettingsFor(c.display, c.drawCap));
        const LoopResult run = Loop(pacer, clock, c.display, 10.0);
        EXPECT_NEAR(static_cast<double>(run.gameFrames) / run.seconds, 60.0, 0.6);
        EXPECT_NEAR(static_cast<double>(run.pictures) / run.seconds, c.pictures, c.pictures * 0.05);
        EXPECT_EQ(pacer.lockedToDisplay(), c.locks);
    }
}

TEST(FramePacer, LockedToTheDisplayItNeverWaitsItself) {
    FakeClock clock;
    const Display display;
    FramePacer pacer(clock, SettingsFor(display));
    EXPECT_EQ(pacer.swapInterval(), 1);
    Loop(pacer, clock, display, 5.0);
    EXPECT_EQ(clock.sleeps, 0);
}

TEST(FramePacer, ThirtyHertzCapOnSixtyHertzAsksForEveryOtherRefresh) {
    FakeClock clock;
    FramePacer pacer(clock, SettingsFor(Display{}, 30));
    EXPECT_EQ(pacer.swapInterval(), 2);
    EXPECT_EQ(pacer.Next(false).gameFrames, 2);
}

TEST(FramePacer, TimedWaitsSleepOnceAndWakeALittleEarly) {
    for (double oversleep : {0.0, 0.0001, 0.0005}) {
        SCOPED_TRACE(oversleep);
        FakeClock clock;
        clock.oversleep = oversleep;  // how late the OS wakes us
        const Display display{.vsync = false, .honoursInterval = false};
        FramePacer pacer(clock, SettingsFor(display));
        EXPECT_EQ(pacer.swapInterval(), 0);
        const double start = clock.now;
        long frames = 0;
        double earliest = 0.0, latest = 0.0;
        while (clock.now - start < 10.0) {
            const FramePlan plan = pacer.Next(false);
            // Game frame n (from 0) is due n frames after the pacer was made.
            const double lateness = clock.now - start - static_cast<double>(frames) / 60.0;
            if (frames > 0) {
                earliest = std::min(earliest, lateness);
                latest = std::max(latest, lateness);
            }
            frames += plan.gameFrames;
            clock.Advance(0.002);
            display.Present(clock, 0);
            pacer.Presented();
        }
        EXPECT_NEAR(static_cast<double>(frames) / (clock.now - start), 60.0, 0.6);
        // One sleep a frame, no spin: each frame starts at most a little early, and no later
        // than the OS's wake-up.
        EXPECT_LE(clock.sleeps, frames + 1);
        EXPECT_GE(earliest, -FramePacer::kWakeEarlySeconds - 1e-9);
        EXPECT_LE(latest, std::max(oversleep - FramePacer::kWakeEarlySeconds, 0.0) + 1e-9);
    }
}

TEST(FramePacer, IdleSleepsOnlyAndDrawsAFewPicturesASecond) {
    for (bool vsync : {false, true}) {
        SCOPED_TRACE(vsync ? "vsync" : "no vsync");
        FakeClock clock;
        Display display{.vsync = vsync, .honoursInterval = vsync};
        FramePacer pacer(clock, SettingsFor(display));
        const LoopResult run = Loop(pacer, clock, display, 10.0, true);
        EXPECT_NEAR(static_cast<double>(run.gameFrames) / run.seconds, 60.0, 0.6);
        EXPECT_NEAR(static_cast<double>(run.pictures) / run.seconds, FramePacer::kIdleDrawRate, 1.0);
        EXPECT_EQ(pacer.lockedToDisplay(), vsync);
    }
}

// A still page presents nothing at all while its picture stays the same: with no present to
// wait on, the clock keeps the game's time, and the display takes it back once play resumes.
TEST(FramePacer, IdleWithoutPresentsKeepsTimeAndTheDisplayLock) {
    FakeClock clock;
    const Display display;
    FramePacer pacer(clock, SettingsFor(display));
    long frames = 0;
    const double start = clock.now;
    while (clock.now - start < 10.0) {
        frames += pacer.Next(true).gameFrames;
        clock.Advance(0.0003);
    }
    EXPECT_NEAR(static_cast<double>(frames) / (clock.now - start), 60.0, 0.6);
    const LoopResult busy = Loop(pacer, clock, display, 5.0);
    EXPECT_TRUE(pacer.lockedToDisplay());
    EXPECT_NEAR(static_cast<double>(busy.pictures) / busy.seconds, 60.0, 1.0);
}

TEST(FramePacer, SlowPicturesAreCaughtUpBySkippingDrawing) {
    FakeClock clock;
    Display display{.vsync = false, .honoursInterval = false, .drawSeconds = 0.040};
    FramePacer pacer(clock, SettingsFor(display));
    int most = 0;
    for (int i = 0; i < 100; ++i) {
        const FramePlan plan = pacer.Next(false);
        most = std::max(most, plan.gameFrames);
        if (plan.draw) display.Present(clock, pacer.swapInterval());
    }
    EXPECT_GE(most, 2);
    EXPECT_LE(most, FramePacer::kMaxCatchUp);
}

TEST(FramePacer, AStallIsDroppedNotPlayedOutInARush) {
    for (bool vsync : {true, false}) {
        SCOPED_TRACE(vsync ? "locked" : "timed");
        FakeClock clock;
        Display display{.vsync = vsync, .honoursInterval = vsync};
        FramePacer pacer(clock, SettingsFor(display));
        Loop(pacer, clock, display, 1.0);
        clock.Advance(2.0);  // the window is dragged for two seconds
        const FramePlan plan = pacer.Next(false);
        EXPECT_LE(plan.gameFrames, FramePacer::kMaxCatchUp);
        const LoopResult after = Loop(pacer, clock, display, 5.0);
        EXPECT_NEAR(static_cast<double>(after.gameFrames) / after.seconds, 60.0, 1.0);
        EXPECT_EQ(pacer.lockedToDisplay(), vsync);
    }
}

}  // namespace
}  // namespace engine
