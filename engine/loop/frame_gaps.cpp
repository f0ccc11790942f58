#include "engine/loop/frame_gaps.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

void FrameGaps::Presented(double seconds) {
    if (pictures_ == 0) {
        first_ = seconds;
    } else {
        const double ms = (seconds - last_) * 1000.0;
        slowestMs_ = std::max(slowestMs_, ms);
        const int bucket = std::clamp(static_cast<int>(std::ceil(ms / kBucketMs)) - 1, 0, kBuckets - 1);
        ++counts_[static_cast<std::size_t>(bucket)];
    }
    last_ = seconds;
    ++pictures_;
}

double FrameGaps::PercentileMs(double share) const {
    const std::int64_t gaps = pictures_ - 1;
    if (gaps <= 0) return 0.0;
    const auto wanted = static_cast<std::int64_t>(std::ceil(share * static_cast<double>(gaps)));
    std::int64_t seen = 0;
    for (int bucket = 0; bucket < kBuckets - 1; ++bucket) {
        seen += counts_[static_cast<std::size_t>(bucket)];
        if (seen >= std::max<std::int64_t>(wanted, 1)) return (bucket + 1) * kBucketMs;
    }
    return slowestMs_;
}

}  // namespace engine
