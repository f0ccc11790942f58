// The 3D view's adaptive scale against made-up frame costs: a part that does not grow with the
// view, a part that grows with its pixels, and the copy up to the window that a view smaller than
// the window adds.
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/adaptive_view_scale.hpp"

namespace engine {
namespace {

struct Cost {
    double fixedMs;
    double fullViewMs;  // the view's pixels at full size
    double copyMs;      // scaling a smaller view up to the window
    double At(float scale) const {
        return fixedMs + fullViewMs * scale * scale + (scale < 1.0f ? copyMs : 0.0);
    }
};

// The scale after each second of frames drawn at `cost`; one frame a second may be `spikeMs`.
std::vector<float> Play(AdaptiveViewScale& view, const Cost& cost, int seconds, double spikeMs = 0.0) {
    std::vector<float> scales;
    for (int s = 0; s < seconds; ++s) {
        for (std::size_t f = 0; f < AdaptiveViewScale::kFramesJudged; ++f) {
            view.Add(f == 7 && spikeMs > 0.0 ? spikeMs : cost.At(view.scale()));
        }
        scales.push_back(view.scale());
    }
    return scales;
}

TEST(AdaptiveViewScaleTest, SettlesWhereFramesFitTheBudget) {
    const struct {
        const char* name;
        Cost cost;
        double spikeMs;
        float settled;
    } cases[] = {
        {"cheap frames keep the full view", {3, 5, 1}, 0, 1.0f},
        {"a slow frame a second changes nothing", {3, 5, 1}, 200, 1.0f},
        {"a costly view shrinks until it fits", {2, 20, 1}, 0, 0.7f},
        {"even the smallest step is kept if it is the fastest", {9, 20, 0.5}, 0, 0.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AdaptiveViewScale view;
        const std::vector<float> scales = Play(view, c.cost, 40, c.spikeMs);
        // Settled: the same for the last half of the run, no back and forth.
        for (std::size_t i = scales.size() / 2; i < scales.size(); ++i) EXPECT_EQ(scales[i], c.settled) << i;
    }
}

TEST(AdaptiveViewScaleTest, AViewThatSavesNothingGoesBackToFullSizeAndStaysThere) {
    // The copy up costs what the smaller view saves: the frames are over the budget either way.
    const Cost cost{5, 10, 9};
    AdaptiveViewScale view;
    const std::vector<float> scales = Play(view, cost, 100);
    int full = 0;
    for (float s : scales) {
        EXPECT_GE(s, AdaptiveViewScale::kSteps[1]);
        full += s == 1.0f ? 1 : 0;
    }
    // One second in each try at a smaller view, then the hold.
    EXPECT_GE(full, 100 - 100 / AdaptiveViewScale::kHoldAfterNoSaving - 1);
    EXPECT_LT(full, 100);  // it does try again, in case the frames changed
}

TEST(AdaptiveViewScaleTest, TheFirstSecondsNeverShrinkTheView) {
    AdaptiveViewScale view;
    const std::vector<float> scales = Play(view, {2, 20, 1}, AdaptiveViewScale::kHoldAtStart + 1);
    for (int i = 0; i < AdaptiveViewScale::kHoldAtStart; ++i) EXPECT_EQ(scales[i], 1.0f) << i;
    EXPECT_LT(scales.back(), 1.0f);
}

TEST(AdaptiveViewScaleTest, GrowsBackWhenTheFramesGetCheaper) {
    AdaptiveViewScale view;
    Play(view, {2, 20, 1}, 20);
    ASSERT_LT(view.scale(), 1.0f);
    const std::vector<float> scales = Play(view, {1, 4, 0.5}, 20);
    EXPECT_EQ(scales.back(), 1.0f);
}

TEST(AdaptiveViewScaleTest, TellsWhenTheScaleChanges) {
    AdaptiveViewScale view;
    const Cost cost{2, 20, 1};
    int changes = 0;
    float last = view.scale();
    for (int f = 0; f < 600; ++f) {
        const bool changed = view.Add(cost.At(view.scale()));
        EXPECT_EQ(changed, view.scale() != last) << f;
        changes += changed ? 1 : 0;
        last = view.scale();
    }
    EXPECT_GT(changes, 0);
}

}  // namespace
}  // namespace engine
