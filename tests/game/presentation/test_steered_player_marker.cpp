// Where the arrow to an off-screen steered player goes: on the edge he is beyond, on the line
// from the screen's centre to him.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>

#include "game/presentation/steered_player_marker.hpp"

namespace touchline::testing {
namespace {

using Marker = SteeredPlayerMarker;

TEST(SteeredPlayerMarker, ArrowSitsOnTheEdgeTowardsHim) {
    constexpr float W = 1280.0f;
    constexpr float H = 720.0f;
    constexpr float in = Marker::kEdgeInset;
    struct Case {
        std::string name;
        Vec3 point;  // bottom-left pixels, z in front of the camera
        bool shown;
        Marker::Side side;
        Vec2 centre;  // of the arrow, top-left pixels
    };
    const Case cases[] = {
        {"on screen", {640, 360, 20}, false, {}, {}},
        {"on the very edge", {0, 0, 20}, false, {}, {}},
        {"far left", {-2000, 360, 20}, true, Marker::kLeft, {in, 360}},
        {"right", {1500, 360, 20}, true, Marker::kRight, {W - in, 360}},
        {"above", {640, 900, 20}, true, Marker::kUp, {640, in}},
        {"below and a little left",
         {540, -300, 20},
         true,
         Marker::kDown,
         {640 - 100 * (360 - in) / 660, H - in}},
        {"behind the camera, mirrored", {640, 900, -5}, true, Marker::kDown, {640, H - in}},
        {"behind, right in the middle", {640, 360, -5}, true, Marker::kDown, {640, H - in}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto arrow = Marker::ArrowFor(c.point, W, H);
        ASSERT_EQ(arrow.has_value(), c.shown);
        if (!arrow) continue;
        EXPECT_EQ(arrow->side, c.side);
        EXPECT_NEAR(arrow->rect.x + arrow->rect.width / 2, c.centre.x, 0.5f);
        EXPECT_NEAR(arrow->rect.y + arrow->rect.height / 2, c.centre.y, 0.5f);
        EXPECT_FLOAT_EQ(arrow->rect.width, Marker::kArrowSize);
    }
}

// Drawn in from the edge along the same line, just far enough to clear what the HUD covers.
TEST(SteeredPlayerMarker, ArrowKeepsClearOfTheHudOnTheLineTowardsHim) {
    constexpr float W = 1280.0f;
    constexpr float H = 720.0f;
    const engine::ScreenRect clock{467.2f, 19.2f, 345.6f, 48.0f};
    const engine::ScreenRect stick{40.0f, 490.0f, 200.0f, 200.0f};
    const engine::ScreenRect map{520.0f, 560.0f, 240.0f, 148.0f};
    const engine::ScreenRect hud[] = {clock, stick, map};
    struct Case {
        const char* name;
        Vec3 point;
        Marker::Side side;
    };
    const Case cases[] = {
        {"above, where the clock is", {640, 900, 20}, Marker::kUp},
        {"above and a little right, still behind the clock", {700, 1500, 20}, Marker::kUp},
        {"down and left, through the stick", {-400, -400, 20}, Marker::kDown},
        {"straight down, over the minimap", {640, -300, 20}, Marker::kDown},
        {"right, clear of everything", {1500, 360, 20}, Marker::kRight},
    };
    const auto overlaps = [](const engine::ScreenRect& a, const engine::ScreenRect& b) {
        return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto arrow = Marker::ArrowFor(c.point, W, H, hud);
        ASSERT_TRUE(arrow.has_value());
        EXPECT_EQ(arrow->side, c.side);
        for (const engine::ScreenRect& r : hud) EXPECT_FALSE(overlaps(arrow->rect, r));
        // Still on the line from the centre towards him (top-left pixels, y flipped).
        const Vec2 centre{arrow->rect.x + arrow->rect.width / 2,
                          H - (arrow->rect.y + arrow->rect.height / 2)};
        const Vec2 towards = Vec2(c.point.x, c.point.y) - Vec2(W / 2, H / 2);
        const Vec2 at = centre - Vec2(W / 2, H / 2);
        EXPECT_NEAR(at.x * towards.y - at.y * towards.x, 0.0f,
                    0.01f * glm::length(at) * glm::length(towards));
        EXPECT_GT(glm::dot(at, towards), 0.0f);
        // No further in than it must: the same arrow without the HUD sits on the edge, and only
        // a HUD piece in its way moves it.
        const auto alone = Marker::ArrowFor(c.point, W, H);
        const bool inTheWay = std::any_of(std::begin(hud), std::end(hud), [&](const engine::ScreenRect& r) {
            return overlaps(alone->rect, r);
        });
        EXPECT_EQ(arrow->rect == alone->rect, !inTheWay);
    }
}

}  // namespace
}  // namespace touchline::testing
