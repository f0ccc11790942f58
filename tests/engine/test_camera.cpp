// World points to screen points through the main camera, on every window shape.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/world.hpp"
#include "engine/render/camera.hpp"

using namespace engine;

namespace {

struct ScreenCase {
    const char* name;
    Screen screen;
};

class CameraOnScreen : public ::testing::TestWithParam<ScreenCase> {};

// A point ahead and to the right of the camera lands right of the centre and on the screen, and
// a screen with no width or height still gives finite points (its empty side collapses to 0).
TEST_P(CameraOnScreen, PointsAheadLandOnTheScreenAndAreAlwaysFinite) {
    World world;
    world.screen() = GetParam().screen;
    GameObject& o = world.CreateObject("Main Camera");
    o.SetTag("MainCamera");
    const Camera& camera = o.AddComponent<Camera>();
    const auto w = static_cast<float>(GetParam().screen.width);
    const auto h = static_cast<float>(GetParam().screen.height);

    const Vec3 ahead = camera.WorldToScreenPoint({0.0f, 0.0f, 10.0f});
    EXPECT_FLOAT_EQ(ahead.x, w * 0.5f);
    EXPECT_FLOAT_EQ(ahead.y, h * 0.5f);
    EXPECT_FLOAT_EQ(ahead.z, 10.0f);

    const Vec3 right = camera.WorldToScreenPoint({1.0f, 0.5f, 10.0f});
    ASSERT_TRUE(std::isfinite(right.x) && std::isfinite(right.y)) << right.x << ", " << right.y;
    EXPECT_GE(right.x, w * 0.5f);
    EXPECT_LE(right.x, w);
    EXPECT_GE(right.y, h * 0.5f);
    EXPECT_LE(right.y, h);
    if (w > 0.0f && h > 0.0f) {
        EXPECT_GT(right.x, w * 0.5f);
        EXPECT_GT(right.y, h * 0.5f);
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, CameraOnScreen,
                         ::testing::Values(ScreenCase{"Landscape", {1280, 720}},
                                           ScreenCase{"Portrait", {480, 800}},
                                           ScreenCase{"NoWidth", {0, 720}}, ScreenCase{"NoHeight", {1280, 0}},
                                           ScreenCase{"Nothing", {0, 0}}),
                         [](const ::testing::TestParamInfo<ScreenCase>& info) { return info.param.name; });

}  // namespace
