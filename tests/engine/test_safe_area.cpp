// The screen's safe area: anchors inside it, and insets a page gets wrong (too large, below
// zero) leave a safe area of no size rather than one turned inside out.
#include <gtest/gtest.h>

#include "engine/core/screen.hpp"

namespace engine {
namespace {

TEST(SafeAreaTest, AnchorsLieInTheSafeArea) {
    struct Case {
        const char* what;
        Screen screen;
        Vec2 anchor, expected;
    } const cases[] = {
        {"no insets, bottom-left", {844, 390, {}}, {0, 0}, {0, 0}},
        {"no insets, top-right", {844, 390, {}}, {1, 1}, {844, 390}},
        {"notch left, bottom-left", {844, 390, {47, 0, 34, 21}}, {0, 0}, {47, 21}},
        {"notch left, bottom-right", {844, 390, {47, 0, 34, 21}}, {1, 0}, {810, 21}},
        {"notch left, top-right", {844, 390, {47, 0, 34, 21}}, {1, 1}, {810, 390}},
        {"notch left, middle", {844, 390, {47, 0, 34, 21}}, {0.5f, 0.5f}, {47 + 381.5f, 21 + 184.5f}},
        {"insets below zero count as none", {844, 390, {-5, -5, -5, -5}}, {1, 1}, {844, 390}},
        {"insets wider than the screen", {844, 390, {600, 0, 600, 0}}, {1, 0}, {600, 0}},
    };
    for (const Case& c : cases) {
        const Vec2 at = c.screen.SafeAnchor(c.anchor.x, c.anchor.y);
        EXPECT_FLOAT_EQ(at.x, c.expected.x) << c.what;
        EXPECT_FLOAT_EQ(at.y, c.expected.y) << c.what;
        EXPECT_GE(c.screen.safeWidth(), 0.0f) << c.what;
        EXPECT_GE(c.screen.safeHeight(), 0.0f) << c.what;
        EXPECT_NEAR(c.screen.safeLeft() + c.screen.safeWidth() + c.screen.safeRight(), c.screen.width, 1e-3f)
            << c.what;
        EXPECT_NEAR(c.screen.safeBottom() + c.screen.safeHeight() + c.screen.safeTop(), c.screen.height,
                    1e-3f)
            << c.what;
    }
}

}  // namespace
}  // namespace engine
