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
void PrintTo(const ShadowCase& c, std::ostream* os) {
    *os << c.name;
}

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
