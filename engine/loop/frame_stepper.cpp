#include "engine/loop/frame_stepper.hpp"

#include <cmath>

namespace engine {
namespace {

// Share of the lead or lag taken back at each frame: enough to follow a display 0.1% off the
// game rate, too little to bend the rhythm of one that is far off (50 or 144 Hz).
constexpr double kDriftCorrection = 0.01;

}  // namespace

int FrameStepper::StepsFor(double now) {
    if (!started_) {
        started_ = true;
        // The first frame runs a step, a quarter into it: the middle for a 60 Hz display's frames
        // once the drift is taken back, and from the start clear of the edges for a 120 Hz one's.
        origin_ = now - 1.25 * stepSeconds_;
    }
    const double position = (now - origin_) / stepSeconds_;
    auto due = static_cast<std::int64_t>(std::floor(position)) - stepsRun_;
    if (due > kMaxCatchUp) {
        // A stall: run what a few frames would, and keep time from here.
        due = kMaxCatchUp;
        origin_ = now - (static_cast<double>(stepsRun_ + due) + 0.5) * stepSeconds_;
    } else if (due < 0) {
        due = 0;
    } else {
        // Off the middle of the step: nudge the game's time toward it.
        const double offset = position - std::floor(position) - 0.5;
        origin_ += kDriftCorrection * offset * stepSeconds_;
    }
    stepsRun_ += due;
    return static_cast<int>(due);
}

FramePlan FrameStepper::Plan(double now, bool still) {
    const int steps = StepsFor(now);
    sinceDraw_ += steps;
    const int drawEvery =
        still ? static_cast<int>(std::lround(1.0 / (stepSeconds_ * FramePacer::kIdleDrawRate))) : 1;
    const bool draw = steps > 0 && sinceDraw_ >= drawEvery;
    if (draw) sinceDraw_ = 0;
    return {steps, draw};
}

}  // namespace engine
