#pragma once
// How many fixed game steps a picture stands for, when something else owns the frame loop and
// calls us once per display frame with that frame's time stamp (a browser's animation frames).
// Nothing here waits: a frame that is early simply runs no step.
//
// The game's time is kept half a step off the display's, so that a time stamp a few milliseconds
// early or late still lands in the same step: a 60 Hz display runs one step a frame despite its
// jitter, a 120 Hz one a step every second frame, a 30 Hz one two a frame. A display a hair off
// the game rate (59.94 Hz) is followed, a share of the drift taken back each frame, rather than
// dropping a step every few seconds. A stall (a hidden page, a breakpoint) is not played out in a
// rush: at most kMaxCatchUp steps, then the game's time starts again from the display's.
//
// A still screen (a menu, a pause) is drawn a few times a second only, as the desktop's pacer
// does, but at once when the player does something.
#include <cstdint>

#include "engine/loop/frame_pacer.hpp"

namespace engine {

class FrameStepper {
public:
    static constexpr int kMaxCatchUp = 4;

    explicit FrameStepper(double gameRate = 60.0) : stepSeconds_(1.0 / gameRate) {}

    // Steps to run for a frame shown at `now` (seconds, never going back).
    int StepsFor(double now);
    // The steps, and whether to draw the last of them: a frame without a step draws nothing,
    // and while `still` only every few steps are drawn.
    FramePlan Plan(double now, bool still);

private:
    double stepSeconds_;
    bool started_ = false;
    double origin_ = 0.0;  // when step 0 was due
    std::int64_t stepsRun_ = 0;
    int sinceDraw_ = 0;  // steps since the last picture
};

}  // namespace engine
