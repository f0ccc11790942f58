#pragma once
// Keeps a game's frames at a fixed rate of real time whatever the display does, and says when to
// draw. The game counts frames, not seconds, in many places, so a window that ran its frames
// faster than the game rate would play faster.
//
// Two ways of keeping time:
// - locked to the display: where the display's refresh (or a whole fraction of it) divides the
//   game rate evenly and the driver waits for it on every present. Each present then stands for
//   a whole number of game frames and the pacer itself never waits. It watches the wall clock
//   all the same and gives the display up for good when presents come too early (the driver
//   ignores the wait) or too late (the frames do not keep up with the display);
// - timed: the pacer sleeps until a little before the next frame is due (the OS wakes a sleeper
//   late rather than early, and a spin to the exact moment would keep a processor busy), runs as
//   many game frames as the time passed needs and draws only the last of them; with a drawing
//   cap it draws only every few frames.
// When the game is idle (a pause, a menu) it is timed whatever the display does, waits by
// sleeping only and offers a few pictures a second, which the loop may leave unpresented when
// they would show what is on the screen already.
#include <cstdint>

#include "engine/loop/frame_clock.hpp"

namespace engine {

struct PacerSettings {
    double gameRate = 60.0;  // game frames a second
    int drawCap = 0;         // most pictures a second; 0: one each game frame
    double displayHz = 0.0;  // refresh the display reports; 0 when unknown
    bool vsyncAvailable = false;
};

struct FramePlan {
    int gameFrames = 1;  // world frames to run now, each of one game step
    bool draw = true;    // draw and present the last of them
};

class FramePacer {
public:
    // Game frames run at once at most: a longer stall (a dragged window, a breakpoint) is
    // dropped instead of being played out in a rush.
    static constexpr int kMaxCatchUp = 6;
    // How early a timed wait ends before the frame is due, to make up for the OS's late wake-ups.
    static constexpr double kWakeEarlySeconds = 0.0005;
    // Pictures a second while idle.
    static constexpr int kIdleDrawRate = 6;
    // How far, in game frames, presents may run ahead of or behind the clock before the display
    // is given up.
    static constexpr double kLockTolerance = 3.0;

    FramePacer(FrameClock& clock, const PacerSettings& settings);

    // Waits until at least one game frame is due and says what to run.
    FramePlan Next(bool idle);
    // Call after each present.
    void Presented();

    // Swap interval the window should ask for: a whole number of display refreshes per picture,
    // or 0 when the pacer times frames itself.
    int swapInterval() const { return locked_ ? swapInterval_ : 0; }
    bool lockedToDisplay() const { return locked_; }

private:
    FramePlan NextTimed(bool idle);
    void WaitUntil(double deadline, bool idle);
    // Game time ahead of the clock, in frames (negative: behind).
    double Lead(double now) const;

    FrameClock& clock_;
    double frameSeconds_;
    int drawEvery_;      // game frames per picture when not idle
    int idleDrawEvery_;  // ... when idle
    bool locked_ = false;
    int swapInterval_ = 0;
    int framesPerPresent_ = 1;
    double origin_ = 0.0;         // when game frame 0 was due
    std::int64_t framesRun_ = 0;  // game frames handed out since origin_
    int sinceDraw_ = 0;           // game frames since the last picture
    double lastPresent_ = -1.0;
};

}  // namespace engine
