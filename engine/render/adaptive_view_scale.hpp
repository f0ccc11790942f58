#pragma once
// Chooses the 3D view's share of the window from what drawing frames actually costs. Frames are
// judged a second at a time by their median drawing time: over the budget, the view is drawn a
// step smaller; far enough under it that the larger step would fit too, a step larger again.
// A smaller view is kept only if it really draws faster: where scaling the view up to the window
// costs what the pixels saved (a software renderer draws that copy like any other full-screen
// pass), the view goes back to its full size and stays there a while before the next try.
#include <array>
#include <cstddef>
#include <vector>

namespace engine {

class AdaptiveViewScale {
public:
    static constexpr std::array<float, 5> kSteps{1.0f, 0.85f, 0.7f, 0.6f, 0.5f};
    static constexpr std::size_t kFramesJudged = 60;
    // Drawing time a frame may take, leaving the rest of a 60th of a second to the game (well
    // under a millisecond) and to waking up on time.
    static constexpr double kBudgetMs = 14.0;
    // A smaller step must draw at least this much faster than the larger one to be kept.
    static constexpr double kMustSave = 0.95;
    // Judgements to wait, after a smaller view did not help, before trying one again.
    static constexpr int kHoldAfterNoSaving = 30;
    // And at the start: the first seconds of a window (loading, the first pictures of each
    // kind) cost more than what follows.
    static constexpr int kHoldAtStart = 3;

    AdaptiveViewScale();
    // One frame's drawing time at the current scale; true when the scale changed with it.
    bool Add(double drawMs);
    float scale() const { return kSteps[step_]; }

private:
    bool Judge(double medianMs);

    std::vector<double> frames_;
    std::size_t step_ = 0;
    double costBeforeLowering_ = 0.0;  // above zero right after a step down, until it is judged
    int hold_ = kHoldAtStart;
};

}  // namespace engine
