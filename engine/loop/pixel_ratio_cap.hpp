#pragma once
// How many drawable pixels a page draws per CSS pixel: the device's ratio, but never more than
// kMostRatio, and lowered step by step while the pictures come too slowly because of the drawing
// itself. A phone's 3x screen spends most of its GPU on detail a thumb's distance away cannot
// show; a weak phone that cannot keep up even at 2x draws softer rather than stutter.
//
// Only drawn frames that follow a drawn frame are judged (a still screen draws rarely and says
// nothing about the GPU), in windows of kWindowMs of time, not of frames, so that a very slow
// phone is helped as soon as a nearly fast one. A window whose middle frame gap is slower than
// kSlowGapMs while the game's own code took under half of it is held up by the drawing, which
// fewer pixels help; slow game code is not, and keeps the ratio. It takes kSlowWindows slow
// windows in a row: a few slow seconds (the phone busy with something else) are passed over. The
// ratio never goes back up: a picture that sharpens and blurs in turn is worse than one a little
// soft.
#include <vector>

namespace engine {

class PixelRatioCap {
public:
    static constexpr double kMostRatio = 2.0;
    static constexpr double kLeastRatio = 1.0;
    static constexpr double kStepDown = 0.75;
    static constexpr double kWindowMs = 2000.0;
    static constexpr int kLeastWindowFrames = 20;  // a middle gap of fewer says too little
    static constexpr double kSlowGapMs = 1000.0 / 50.0;
    static constexpr int kSlowWindows = 2;

    explicit PixelRatioCap(double deviceRatio);

    double ratio() const { return ratio_; }
    // An animation frame `gapMs` after the one before, whose game code took `gameMs`, and whether
    // it drew. True when the ratio has just changed.
    bool Frame(double gapMs, double gameMs, bool drew);

private:
    double ratio_;
    bool lastDrew_ = false;
    int slowWindows_ = 0;  // in a row
    std::vector<double> gaps_;
    std::vector<double> gameMs_;
    double windowMs_ = 0.0;
};

}  // namespace engine
