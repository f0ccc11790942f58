#include <gtest/gtest.h>

#include <vector>

#include "engine/core/world.hpp"
#include "tests/support/expect_near.hpp"

using namespace engine;
using touchline::testing::ExpectNear;

namespace {

struct TurnCase {
    const char* name;
    Vec3 axis;
    float degrees;
    Vec3 expectedForward;
};

TEST(Transform, TurnsFollowTheGameFrame) {
    const float s = std::sin(glm::radians(10.0f));
    const float c = std::cos(glm::radians(10.0f));
    const TurnCase cases[] = {
        {"+10 about y leans forward toward right", kUp, 10.0f, {s, 0, c}},
        {"+90 about y faces right", kUp, 90.0f, {1, 0, 0}},
        {"-90 about y faces left", kUp, -90.0f, {-1, 0, 0}},
        {"+90 about x faces down", kRight, 90.0f, {0, -1, 0}},
        {"turn about forward keeps forward", kForward, 37.0f, {0, 0, 1}},
    };
    World world;
    for (const TurnCase& tc : cases) {
        SCOPED_TRACE(tc.name);
        GameObject& o = world.CreateObject("o");
        o.transform().Rotate(tc.axis, tc.degrees);
        ExpectNear(o.transform().forward(), tc.expectedForward);
    }
}

TEST(Transform, DirectionsOfAnUnturnedObject) {
    World world;
    Transform& t = world.CreateObject("o").transform();
    ExpectNear(t.forward(), {0, 0, 1});
    ExpectNear(t.right(), {1, 0, 0});
    ExpectNear(t.up(), {0, 1, 0});
}

TEST(Transform, LocalSpaceRoundTrip) {
    World world;
    Transform& t = world.CreateObject("o").transform();
    t.SetPosition({3, 0, -2});
    t.Rotate(kUp, 90.0f);
    // Facing +x: a point further along +x is ahead of it.
    const Vec3 ahead = t.InverseTransformPoint({8, 0, -2});
    EXPECT_GT(ahead.z, 0.0f);
    EXPECT_NEAR(ahead.x, 0.0f, 1e-4f);
    // A point to its right (-z in the world) has local x > 0.
    EXPECT_GT(t.InverseTransformPoint({3, 0, -5}).x, 0.0f);
    ExpectNear(t.TransformPoint(t.InverseTransformPoint({1, 2, 3})), {1, 2, 3});
    ExpectNear(t.TransformDirection({0, 0, 1}), {1, 0, 0});
    ExpectNear(t.InverseTransformDirection({1, 0, 0}), {0, 0, 1});
}

TEST(Transform, LookAtFacesThePoint) {
    World world;
    Transform& t = world.CreateObject("o").transform();
    t.SetPosition({0, 1, 0});
    t.LookAt({10, 1, 10});
    ExpectNear(t.forward(), glm::normalize(Vec3(1, 0, 1)));
    ExpectNear(t.up(), {0, 1, 0});
    // Looking at itself leaves the rotation alone.
    const Quat before = t.rotation();
    t.LookAt(t.position());
    EXPECT_NEAR(Angle(before, t.rotation()), 0.0f, 1e-3f);
}

TEST(Transform, EulerAnglesApplyZThenXThenY) {
    const Vec3 cases[] = {{0, 90, 0}, {30, 0, 0}, {0, 0, 45}, {20, 135, 10}, {350, 10, 5}};
    for (const Vec3& e : cases) {
        const Quat q = FromEuler(e);
        const Quat expected = AngleAxis(e.y, kUp) * AngleAxis(e.x, kRight) * AngleAxis(e.z, kForward);
        EXPECT_NEAR(Angle(q, expected), 0.0f, 1e-3f);
        EXPECT_NEAR(Angle(FromEuler(ToEuler(q)), q), 0.0f, 1e-2f) << e.x << "," << e.y << "," << e.z;
    }
    ExpectNear(ToEuler(FromEuler({0, 90, 0})), {0, 90, 0}, 1e-3f);
}

TEST(Transform, LookRotationBuildsTheBasis) {
    const Quat q = LookRotation({1, 0, 0});
    ExpectNear(q * kForward, {1, 0, 0});
    ExpectNear(q * kUp, {0, 1, 0});
    ExpectNear(q * kRight, {0, 0, -1});
    // Straight up still gives a valid rotation whose forward is up.
    ExpectNear(LookRotation({0, 5, 0}) * kForward, {0, 1, 0});
}

TEST(Transform, ChildFollowsItsParent) {
    World world;
    GameObject& parent = world.CreateObject("parent");
    GameObject& child = world.CreateObject("hand");
    child.transform().SetParent(&parent.transform(), false);
    child.transform().SetLocalPosition({0, 0, 1});
    parent.transform().SetPosition({5, 0, 0});
    parent.transform().Rotate(kUp, 90.0f);
    ExpectNear(child.transform().position(), {6, 0, 0});
    EXPECT_EQ(parent.transform().Find("hand"), &child.transform());
    // Re-parenting keeps the world position.
    child.transform().SetParent(nullptr);
    ExpectNear(child.transform().position(), {6, 0, 0});
}

// Where the checks are kept, asking for a loop stops the program; elsewhere it is refused.
TEST(Transform, AParentThatWouldCloseALoopIsRefused) {
    World world;
    Transform& top = world.CreateObject("top").transform();
    Transform& middle = world.CreateObject("middle").transform();
    Transform& bottom = world.CreateObject("bottom").transform();
    ASSERT_TRUE(middle.SetParent(&top));
    ASSERT_TRUE(bottom.SetParent(&middle));
    top.SetPosition({1, 2, 3});
    struct Case {
        const char* name;
        Transform* parent;
    };
    for (const Case c : {Case{"itself", &top}, Case{"its child", &middle}, Case{"its grandchild", &bottom}}) {
        SCOPED_TRACE(c.name);
#if defined(TOUCHLINE_ASSERTS)
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        EXPECT_DEATH(top.SetParent(c.parent), "engine assertion failed: p != this");
#else
        EXPECT_FALSE(top.SetParent(c.parent));
#endif
        EXPECT_EQ(top.parent(), nullptr);
        EXPECT_EQ(middle.parent(), &top);
        EXPECT_EQ(bottom.parent(), &middle);
        EXPECT_EQ(top.children(), std::vector<Transform*>{&middle});
        ExpectNear(top.position(), {1, 2, 3});
    }
    // Moving a branch elsewhere, or to where it already is, is fine.
    EXPECT_TRUE(bottom.SetParent(&top));
    EXPECT_TRUE(bottom.SetParent(&top));
    EXPECT_EQ(top.children(), (std::vector<Transform*>{&middle, &bottom}));
    EXPECT_TRUE(middle.children().empty());
}

}  // namespace
