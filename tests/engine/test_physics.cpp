#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "physics_pitch.hpp"

using namespace engine;
using namespace engine::physics_test;

namespace {

TEST_F(PhysicsTest, KinematicBodyIgnoresGravityAndForcesAndFollowsItsTransform) {
    ball->transform().SetPosition({0, 3, 0});
    body->SetVelocity({5, 0, 0});
    body->SetAngularVelocity({0, 3, 0});
    Steps(1);  // flying when it is caught
    body->isKinematic = true;
    ball->transform().SetPosition({0, 3, 0});
    body->AddForce({0, 1000, 0});
    body->SetVelocity({5, 0, 0});
    Steps(20);
    ExpectNear(ball->transform().position(), {0, 3, 0});
    ExpectNear(body->velocity(), Vec3(0));

    GameObject& goal = Box("goal", {10, 1.1f, 0}, {2, 2, 2}, true, true);
    auto& goalLog = goal.AddComponent<Recorder>();
    ball->transform().SetPosition({10, 1, 0});  // carried in a hand into the goal
    Steps(1);
    EXPECT_EQ(goalLog.triggers, std::vector<std::string>{"enter ball"});

    body->isKinematic = false;
    body->AddForce({0, 0, 100});
    Steps(1);
    // Released from rest: the force, then one step of gravity.
    ExpectNear(body->velocity(), {0, kGravity.y * kStep, 100.0f / body->mass * kStep}, 1e-3f);
    ExpectNear(body->angularVelocity(), Vec3(0));
}

struct ForceCase {
    const char* name;
    ForceMode mode;
    Vec3 force;
    Vec3 expected;  // velocity after one step, for a mass of 2
};

TEST_F(PhysicsTest, ForcesChangeVelocityOnceAtTheNextStep) {
    const ForceCase cases[] = {
        {"force", ForceMode::Force, {100, 0, -50}, {100 / 2.0f * kStep, 0, -50 / 2.0f * kStep}},
        {"impulse", ForceMode::Impulse, {4, 2, 0}, {2, 1, 0}},
        {"velocity change", ForceMode::VelocityChange, {3, 0, 1}, {3, 0, 1}},
    };
    Float();
    body->mass = 2.0f;
    for (const ForceCase& tc : cases) {
        SCOPED_TRACE(tc.name);
        body->SetVelocity(Vec3(0));
        // Added in two halves between steps: they gather.
        body->AddForce(tc.force * 0.5f, tc.mode);
        body->AddForce(tc.force * 0.5f, tc.mode);
        ExpectNear(body->velocity(), Vec3(0));
        Steps(1);
        ExpectNear(body->velocity(), tc.expected);
        Steps(1);
        ExpectNear(body->velocity(), tc.expected);
    }
}

TEST_F(PhysicsTest, DragSlowsByItsShareOfEachStep) {
    Float();
    body->drag = 2.0f;
    body->angularDrag = 5.0f;
    body->SetVelocity({10, 0, 0});
    body->SetAngularVelocity({0, 2, 0});
    float travelled = 0.0f;
    for (int i = 1; i <= 5; ++i) {
        Steps(1);
        const float k = 1.0f - 2.0f * kStep;
        EXPECT_NEAR(body->velocity().x, 10.0f * std::pow(k, static_cast<float>(i)), 1e-3f);
        travelled += 10.0f * std::pow(k, static_cast<float>(i)) * kStep;
    }
    EXPECT_NEAR(ball->transform().position().x, travelled, 1e-4f);
    EXPECT_NEAR(body->angularVelocity().y, 2.0f * std::pow(1.0f - 5.0f * kStep, 5.0f), 1e-3f);
}

TEST_F(PhysicsTest, ASpinTurnsTheBallByTheGamesOwnSine) {
    // At these speeds glibc's sinf of half a step's turn misses the correctly rounded value,
    // and another platform's libm does not: the turn, to the last bit, must not depend on it.
    Float();
    const struct {
        float speed;  // radians a second about y
        Quat turned;  // after one step from no turn
    } cases[] = {
        {0x1.dccf82p+3f, Quat(0x1.fa568ep-1f, 0.0f, 0x1.2fbaa2p-3f, 0.0f)},
        {0x1.05c886p+4f, Quat(0x1.f92d06p-1f, 0.0f, 0x1.4d424cp-3f, 0.0f)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.speed);
        ball->transform().SetRotation(Quat(1.0f, 0.0f, 0.0f, 0.0f));
        body->SetAngularVelocity({0.0f, c.speed, 0.0f});
        Steps(1);
        const Quat q = ball->transform().rotation();
        EXPECT_EQ(q.w, c.turned.w);
        EXPECT_EQ(q.x, c.turned.x);
        EXPECT_EQ(q.y, c.turned.y);
        EXPECT_EQ(q.z, c.turned.z);
    }
}

TEST_F(PhysicsTest, DroppedBallComesToRestOnTheGround) {
    ball->transform().SetPosition({0, 3, 0});
    sphere->material.bounciness = 0.6f;
    Steps(250);
    EXPECT_NEAR(ball->transform().position().y, kBallRadius, 0.02f);
    EXPECT_LT(glm::length(body->velocity()), 0.05f);
    // At rest it touches on every step.
    groundLog->Clear();
    ballLog->Clear();
    Steps(10);
    EXPECT_EQ(groundLog->Count("contact ball"), 10);
    EXPECT_EQ(ballLog->Count("contact ground"), 10);
}

struct ShotCase {
    const char* name;
    Vec3 from;
    Vec3 velocity;
};

TEST_F(PhysicsTest, FastBallDoesNotPassThroughThinStaticBoxes) {
    const ShotCase cases[] = {
        {"30 m/s at the bar", {0, 1, 0}, {30, 0, 0}},
        {"100 m/s at the bar", {0, 1, 0}, {100, 0, 0}},
        {"300 m/s at the bar", {0, 1, 0}, {300, 0, 0}},
        {"diagonal at the bar", {0, 1, 0}, {120, 0, 90}},
        {"150 m/s down at the ground", {-5, 3, 0}, {0, -150, 0}},
    };
    body->useGravity = false;
    groundBox->size = {200, 0.02f, 200};
    groundBox->transform().SetPosition({0, -0.01f, 0});
    Box("bar", {5, 1, 0}, {0.05f, 10, 40}, false, true);
    for (const ShotCase& tc : cases) {
        SCOPED_TRACE(tc.name);
        ball->transform().SetPosition(tc.from);
        body->SetVelocity(tc.velocity);
        Steps(20);
        EXPECT_LT(ball->transform().position().x, 5.0f);
        EXPECT_GT(ball->transform().position().y, 0.0f);
    }
}

TEST_F(PhysicsTest, DestroyedColliderReadsEmptyAndLeavesTheSimulation) {
    Float();
    GameObject& wall = Box("wall", {2, 1, 0}, {0.5f, 4, 4}, false, true);
    const Ref<Collider> handle = wall.GetComponent<BoxCollider>();
    Steps(1);
    world.Destroy(wall);
    EXPECT_FALSE(handle);
    ball->transform().SetPosition({0, 1, 0});
    body->SetVelocity({10, 0, 0});
    Frames(30);
    EXPECT_GT(ball->transform().position().x, 4.0f);
}

TEST_F(PhysicsTest, ABodyAddedOrDestroyedLaterTakesOverOrLetsGoOfItsCollider) {
    // A collider first placed as scene geometry falls once a Rigidbody joins it, and stays where
    // it is once that body goes.
    GameObject& crate = world.CreateObject("crate");
    crate.transform().SetPosition({5, 3, 0});
    crate.AddComponent<BoxCollider>().size = Vec3(1.0f);
    Steps(10);
    EXPECT_FLOAT_EQ(crate.transform().position().y, 3.0f);
    auto& crateBody = crate.AddComponent<Rigidbody>();
    Steps(10);
    const float fallen = crate.transform().position().y;
    EXPECT_LT(fallen, 2.9f);
    world.Destroy(crateBody);
    Steps(10);
    EXPECT_FLOAT_EQ(crate.transform().position().y, fallen);
}

TEST_F(PhysicsTest, BoundsFollowScaleTurnAndCentre) {
    GameObject& o = world.CreateObject("area");
    o.transform().SetPosition({3, 1, -2});
    o.transform().SetLocalScale({2, 1, 0.5f});
    o.transform().Rotate(kUp, 90.0f);
    auto& box = o.AddComponent<BoxCollider>();
    box.size = {2, 1, 4};
    box.center = {0.5f, 0, 0};
    const Bounds b = box.bounds();
    // Scaled half size (2, 0.5, 1); the quarter turn swaps x and z, and carries the
    // centre's +x toward -z.
    ExpectNear(b.center, {3, 1, -3});
    ExpectNear(b.extents, {1, 0.5f, 2});
    ExpectNear(b.min(), {2, 0.5f, -5});
    EXPECT_TRUE(b.Contains({3.9f, 1.4f, -1.1f}));
    EXPECT_TRUE(b.Contains(b.max()));
    EXPECT_FALSE(b.Contains({4.1f, 1, -3}));
    EXPECT_FALSE(b.Contains({3, 1, -5.1f}));

    GameObject& keeper = world.CreateObject("keeper");
    keeper.transform().SetLocalScale({1, 1.5f, 2});
    auto& capsule = keeper.AddComponent<CapsuleCollider>();
    capsule.radius = 0.3f;
    capsule.height = 2.0f;
    // Upright: height x 1.5, radius x 2 (the larger scale across it).
    ExpectNear(capsule.bounds().extents, {0.6f, 1.5f, 0.6f});
    capsule.direction = 0;
    ExpectNear(capsule.bounds().extents, {1, 0.6f, 0.6f});
}

TEST_F(PhysicsTest, MovingTheBallByHandTeleportsItAndKeepsItsVelocity) {
    Float();
    GameObject& goal = Box("goal", {30, 5, 0}, {2, 2, 2}, true, true);
    auto& goalLog = goal.AddComponent<Recorder>();
    body->SetVelocity({1, 0, 0});
    Steps(3);
    ball->transform().SetPosition({30, 5, 0});
    Steps(1);
    ExpectNear(ball->transform().position(), {30 + kStep, 5, 0});
    ExpectNear(body->velocity(), {1, 0, 0});
    EXPECT_EQ(goalLog.triggers, std::vector<std::string>{"enter ball"}) << "seen where it was put";
}

TEST_F(PhysicsTest, RaycastFindsTheNearestSolidColliderAndSkipsTriggers) {
    Box("cloud", {10, 3, 0}, {2, 2, 2}, true, true);
    ball->transform().SetPosition({0, 5, 0});
    body->SetVelocity({0, 0, 50});  // a metre in one step: the query must see where it went
    Steps(1);
    const auto down = world.physics().Raycast({10, 10, 0}, {0, -2, 0}, 50.0f);
    ASSERT_TRUE(down.has_value());
    EXPECT_EQ(down->collider, groundBox);
    EXPECT_NEAR(down->distance, 10.0f, 1e-3f);
    ExpectNear(down->point, {10, 0, 0}, 1e-3f);
    ExpectNear(down->normal, kUp);

    const Vec3 ballNow = ball->transform().position();
    ASSERT_GT(ballNow.z, 0.9f);
    const auto atBall = world.physics().Raycast(ballNow + Vec3(-5, 0, 0), kRight, 10.0f);
    ASSERT_TRUE(atBall.has_value());
    EXPECT_EQ(atBall->collider, sphere);
    EXPECT_NEAR(atBall->distance, 5.0f - kBallRadius, 1e-3f);

    EXPECT_FALSE(world.physics().Raycast({10, 10, 0}, kUp, 50.0f).has_value());
}

// Throws the ball at a walking capsule and lets it bounce about; returns the ball's whole path.
std::vector<Vec3> PlayOut() {
    Pitch p;
    GameObject& player = p.Capsule("player", {3, 0, 0.2f});
    p.ball->transform().SetPosition({0, 1.5f, 0});
    p.sphere->material.bounciness = 0.5f;
    p.body->drag = 0.5f;
    p.body->SetVelocity({12, 3, 0.5f});
    p.body->SetAngularVelocity({1, 4, -2});
    std::vector<Vec3> trace;
    for (int i = 0; i < 300; ++i) {
        player.transform().Translate({0, 0, 0.01f}, Space::World);
        p.Steps(1);
        trace.push_back(p.ball->transform().position());
        trace.push_back(p.body->velocity());
        trace.push_back(p.body->angularVelocity());
    }
    return trace;
}

TEST(PhysicsDeterminism, TwoWorldsWithTheSameInputsEndBitIdentical) {
    const std::vector<Vec3> a = PlayOut();
    const std::vector<Vec3> b = PlayOut();
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        ASSERT_EQ(a[i].x, b[i].x) << i;
        ASSERT_EQ(a[i].y, b[i].y) << i;
        ASSERT_EQ(a[i].z, b[i].z) << i;
    }
}

}  // namespace
