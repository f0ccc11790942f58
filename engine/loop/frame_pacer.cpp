#include "engine/loop/frame_pacer.hpp"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// A refresh counts as a whole multiple of a rate within this share (59.94 Hz passes for 60).
constexpr double kRateTolerance = 0.02;
// Longest swap interval tried when looking for a refresh that divides the game rate.
constexpr int kMaxSwapInterval = 4;
// A gap between presents longer than this is a stall (a dragged window), not a slow display.
constexpr double kStallSeconds = 0.25;
// Share of the clock's drift taken back at each present while locked to the display, so a
// display a hair slower than the game rate never builds up a lead.
constexpr double kDriftCorrection = 0.02;

int RoundedAtLeastOne(double value) { return std::max(1, static_cast<int>(std::lround(value))); }

}  // namespace

FramePacer::FramePacer(FrameClock& clock, const PacerSettings& settings)
    : clock_(clock), frameSeconds_(1.0 / settings.gameRate) {
    const double pictureRate = settings.drawCap > 0
                                   ? std::min(static_cast<double>(settings.drawCap), settings.gameRate)
                                   : settings.gameRate;
    drawEvery_ = RoundedAtLeastOne(settings.gameRate / pictureRate);
    idleDrawEvery_ = std::max(drawEvery_, RoundedAtLeastOne(settings.gameRate / kIdleDrawRate));
    if (settings.vsyncAvailable && settings.displayHz > 0.0) {
        for (int interval = 1; interval <= kMaxSwapInterval; ++interval) {
            const double presentRate = settings.displayHz / interval;
            if (presentRate > pictureRate * (1.0 + kRateTolerance)) continue;
            const double perPresent = settings.gameRate / presentRate;
            const int whole = RoundedAtLeastOne(perPresent);
            if (std::abs(perPresent - whole) <= kRateTolerance * whole) {
                locked_ = true;
                swapInterval_ = interval;
                framesPerPresent_ = whole;
            }
            break;
        }
    }
    origin_ = clock_.Now();
}

double FramePacer::Lead(double now) const {
    return static_cast<double>(framesRun_) - (now - origin_) / frameSeconds_;
}

FramePlan FramePacer::Next(bool idle) {
    // An idle screen may present nothing for a long time, so no present can be its clock: it is
    // timed, and rides on the display again as soon as it is busy.
    if (locked_ && !idle) {
        const double now = clock_.Now();
        if (lastPresent_ >= 0.0 && now - lastPresent_ > kStallSeconds) {
            origin_ = now - static_cast<double>(framesRun_) * frameSeconds_;
        }
        const double lead = Lead(now);
        if (lead > kLockTolerance + framesPerPresent_ || lead < -kLockTolerance) {
            // The display does not keep the game's time: from now on the pacer does.
            locked_ = false;
        } else {
            origin_ -= kDriftCorrection * lead * frameSeconds_;
            framesRun_ += framesPerPresent_;
            sinceDraw_ = 0;
            return {framesPerPresent_, true};
        }
    }
    return NextTimed(idle);
}

FramePlan FramePacer::NextTimed(bool idle) {
    const double now = clock_.Now();
    auto due = static_cast<std::int64_t>(std::floor((now - origin_) / frameSeconds_)) + 1 - framesRun_;
    if (due > kMaxCatchUp) {
        origin_ = now - static_cast<double>(framesRun_) * frameSeconds_;
        due = 1;
    }
    if (due <= 0) {
        WaitUntil(origin_ + static_cast<double>(framesRun_) * frameSeconds_, idle);
        due = 1;
    }
    framesRun_ += due;
    sinceDraw_ += static_cast<int>(due);
    FramePlan plan{static_cast<int>(due), false};
    if (sinceDraw_ >= (idle ? idleDrawEvery_ : drawEvery_)) {
        plan.draw = true;
        sinceDraw_ = 0;
    }
    return plan;
}

void FramePacer::WaitUntil(double deadline, bool idle) {
    // One sleep: the OS never wakes a sleeper early, and a late wake-up costs nothing on a still
    // screen.
    const double left = deadline - clock_.Now() - (idle ? 0.0 : kWakeEarlySeconds);
    if (left > 0.0) clock_.Sleep(left);
}

void FramePacer::Presented() { lastPresent_ = clock_.Now(); }

}  // namespace engine
