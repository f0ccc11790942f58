// Where the arrow to an off-screen steered player goes: on the edge he is beyond, on the line
// from the screen's centre to him.
#include <gtest/gtest.h>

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

}  // namespace
}  // namespace touchline::testing
