// What lies flat on the ground: painted lines over the grass and the blob shadows under
// casters.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "tests/backend/backend_fixture.hpp"

namespace engine::backend_test {
namespace {

// A line lying on the grass, at the same height, seen at a grazing angle.
struct DecalCase {
    const char* name;
    bool lineFirst;
};

class DecalTest : public BackendTest, public ::testing::WithParamInterface<DecalCase> {};

TEST_P(DecalTest, ALineOnTheGrassShowsAlongItsLength) {
    const auto grass = [&] { AddMesh("grass", Flat(30, 30), {0, 0, 20}, {0.2f, 0.6f, 0.2f, 1}); };
    const auto line = [&] { AddMesh("line", Flat(0.15f, 30), {0, 0, 20}, {1, 1, 1, 1}); };
    if (GetParam().lineFirst) {
        line();
        grass();
    } else {
        grass();
        line();
    }
    Camera& camera = AddCamera({0, 0.8f, -1}, {0, 0, 20});
    const Picture picture = Render("decal.png");
    ASSERT_TRUE(picture.loaded());
    for (float z = 1.0f; z < 30.0f; z += 1.5f) {
        EXPECT_TRUE(IsWhite(picture.AtScreenPoint(camera.WorldToScreenPoint({0, 0, z})))) << "z = " << z;
    }
}

TEST_F(BackendTest, AFarLineNarrowerThanAPixelStaysWhole) {
    // Eight centimetres wide, seen from 1.2 m up over 30 to 90 m: far less than a pixel across,
    // so the sampled triangles alone would leave gaps. Within a pixel of where it lies, it shows.
    AddMesh("grass", Flat(100, 100), {0, 0, 60}, {0.2f, 0.6f, 0.2f, 1});
    AddMesh("line", Flat(30, 0.04f), {0, 0, 60}, {1, 1, 1, 1});
    AddMesh("far line", Flat(30, 0.04f), {0, 0, 85}, {1, 1, 1, 1});
    Camera& camera = AddCamera({0, 1.2f, 0}, {0, 0, 60});
    const Picture picture = Render("far_line.png");
    ASSERT_TRUE(picture.loaded());
    for (const float z : {60.0f, 85.0f}) {
        for (float x = -12.0f; x <= 12.0f; x += 0.75f) {
            const Vec3 p = camera.WorldToScreenPoint({x, 0, z});
            bool shown = false;
            for (int dy = -1; dy <= 1; ++dy)
                shown = shown || IsWhite(picture.AtScreenPoint(p + Vec3(0, dy, 0)));
            EXPECT_TRUE(shown) << "x = " << x << ", z = " << z;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Orders, DecalTest,
                         ::testing::Values(DecalCase{"LineMadeFirst", true},
                                           DecalCase{"GrassMadeFirst", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A box over a ground that lies at some height: the shadow must lie on that ground, not under it.
struct ShadowCase {
    const char* name;
    bool casts;
    float groundHeight;
};
void PrintTo(const ShadowCase& c, std::ostream* os) { *os << c.name; }

class ShadowTest : public BackendTest, public ::testing::WithParamInterface<ShadowCase> {};

TEST_P(ShadowTest, ABoxCastsADarkDiscOnTheGroundBelowIt) {
    const ShadowCase& c = GetParam();
    AddMesh("ground", Flat(10, 10), {0, c.groundHeight, 5}, {0.6f, 0.6f, 0.6f, 1});
    AddMesh("box", Box(Vec3(0.25f)), {0, c.groundHeight + 1, 4}, {0.9f, 0.1f, 0.1f, 1}).castsBlobShadow =
        c.casts;
    Camera& camera = AddCamera({0, 3, 0}, {0, 0, 5});
    const Picture picture = Render("shadow.png");
    ASSERT_TRUE(picture.loaded());
    const int below = picture.AtScreenPoint(camera.WorldToScreenPoint({0, c.groundHeight, 4})).brightness();
    const int aside = picture.AtScreenPoint(camera.WorldToScreenPoint({2, c.groundHeight, 4})).brightness();
    if (c.casts) {
        EXPECT_LT(below, aside * 8 / 10);
    } else {
        EXPECT_NEAR(below, aside, aside / 20);
    }
}

INSTANTIATE_TEST_SUITE_P(Casting, ShadowTest,
                         ::testing::Values(ShadowCase{"Casts", true, 0.0f},
                                           ShadowCase{"CastsOnRaisedGround", true, 0.25f},
                                           ShadowCase{"DoesNotCast", false, 0.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine::backend_test
