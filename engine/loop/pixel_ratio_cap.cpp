#include "engine/loop/pixel_ratio_cap.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/median.hpp"

namespace engine {

PixelRatioCap::PixelRatioCap(double deviceRatio)
    : ratio_(std::isfinite(deviceRatio) && deviceRatio > 0.0 ? std::min(deviceRatio, kMostRatio) : 1.0) {
    gaps_.reserve(256);
    gameMs_.reserve(256);
}

bool PixelRatioCap::Frame(double gapMs, double gameMs, bool drew) {
    const bool judged = drew && lastDrew_;
    lastDrew_ = drew;
    if (!judged) return false;
    gaps_.push_back(gapMs);
    gameMs_.push_back(gameMs);
    windowMs_ += gapMs;
    if (windowMs_ < kWindowMs || static_cast<int>(gaps_.size()) < kLeastWindowFrames) return false;
    const double gap = MedianInPlace(gaps_);
    const double game = MedianInPlace(gameMs_);
    gaps_.clear();
    gameMs_.clear();
    windowMs_ = 0.0;
    const bool slowDrawing = gap > kSlowGapMs && game * 2.0 < gap;
    slowWindows_ = slowDrawing ? slowWindows_ + 1 : 0;
    if (slowWindows_ < kSlowWindows || ratio_ <= kLeastRatio) return false;
    slowWindows_ = 0;
    ratio_ = std::max(kLeastRatio, ratio_ * kStepDown);
    // The resize itself makes a slow frame or two: judge afresh from the next drawn pair.
    lastDrew_ = false;
    return true;
}

}  // namespace engine
