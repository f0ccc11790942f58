#pragma once
// The gaps between presented pictures, kept as a histogram so that a long run needs no more
// memory than a short one: how many, over how long, the slowest and a percentile.
#include <array>
#include <cstdint>

namespace engine {

class FrameGaps {
public:
    // One picture presented at `seconds` on a steady clock.
    void Presented(double seconds);

    std::int64_t pictures() const { return pictures_; }
    // From the first picture to the last.
    double spanSeconds() const { return pictures_ > 1 ? last_ - first_ : 0.0; }
    double slowestMs() const { return slowestMs_; }
    // The gap that `share` (0 to 1) of all gaps do not exceed, to the histogram's 0.5 ms; gaps
    // beyond its last bucket count as the slowest one.
    double PercentileMs(double share) const;

private:
    static constexpr double kBucketMs = 0.5;
    static constexpr int kBuckets = 1000;  // up to 500 ms

    std::array<std::int64_t, kBuckets> counts_{};
    std::int64_t pictures_ = 0;
    double first_ = 0.0;
    double last_ = 0.0;
    double slowestMs_ = 0.0;
};

}  // namespace engine
