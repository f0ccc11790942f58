#include "engine/render/adaptive_view_scale.hpp"

#include "engine/core/median.hpp"

namespace engine {

AdaptiveViewScale::AdaptiveViewScale() { frames_.reserve(kFramesJudged); }

bool AdaptiveViewScale::Add(double drawMs) {
    frames_.push_back(drawMs);
    if (frames_.size() < kFramesJudged) return false;
    const double median = MedianInPlace(frames_);
    frames_.clear();
    return Judge(median);
}

bool AdaptiveViewScale::Judge(double medianMs) {
    const bool held = hold_ > 0;
    if (held) --hold_;
    if (costBeforeLowering_ > 0.0) {
        const double before = costBeforeLowering_;
        costBeforeLowering_ = 0.0;
        if (medianMs >= before * kMustSave) {
            --step_;
            hold_ = kHoldAfterNoSaving;
            return true;
        }
    }
    if (medianMs > kBudgetMs && step_ + 1 < kSteps.size() && !held) {
        costBeforeLowering_ = medianMs;
        ++step_;
        return true;
    }
    if (step_ > 0) {
        // The cost scaled by the pixels is more than a larger view would cost (part of a frame
        // does not grow with the view), so a step up that fits by it fits.
        const double grow = kSteps[step_ - 1] / kSteps[step_];
        if (medianMs * grow * grow < kBudgetMs * 0.8) {
            --step_;
            return true;
        }
    }
    return false;
}

}  // namespace engine
