#pragma once
// A small pitch for the physics tests: a ground whose top is y = 0, a ball resting on it at the
// origin, builders for boxes and player capsules, and a component that records callbacks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/world.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/collision.hpp"
#include "engine/physics/physics.hpp"
#include "engine/physics/rigidbody.hpp"
#include "tests/support/expect_near.hpp"
#include "tests/support/frames.hpp"
#include "tests/support/ground_and_ball.hpp"

namespace engine::physics_test {

using touchline::testing::ExpectNear;

inline constexpr float kStep = Time::kFixedDeltaTime;
inline constexpr float kBallRadius = 0.25f;

// Writes down the physics callbacks its object gets: "enter ball", "stay ball", "exit ball" in
// `triggers`, "contact capsule" in `contacts`.
struct Recorder : Component {
    std::vector<std::string> triggers;
    std::vector<std::string> contacts;
    std::vector<Collision> collisions;

    void OnTriggerEnter(Collider& c) override { triggers.push_back("enter " + c.gameObject().name()); }
    void OnTriggerStay(Collider& c) override { triggers.push_back("stay " + c.gameObject().name()); }
    void OnTriggerExit(Collider& c) override { triggers.push_back("exit " + c.gameObject().name()); }
    void OnCollisionStay(const Collision& c) override {
        contacts.push_back("contact " + c.gameObject().name());
        collisions.push_back(c);
    }
    int Count(const std::string& event) const {
        int n = 0;
        for (const auto* log : {&triggers, &contacts}) {
            for (const std::string& e : *log) n += e == event ? 1 : 0;
        }
        return n;
    }
    void Clear() {
        triggers.clear();
        contacts.clear();
        collisions.clear();
    }
};

// A ground whose top is y = 0 and a ball resting on it at the origin.
struct Pitch {
    Pitch() {
        groundBox = &touchline::testing::AddGround(world, 200.0f);
        groundLog = &groundBox->gameObject().AddComponent<Recorder>();

        body = &touchline::testing::AddRestingBall(world, kBallRadius);
        ball = &body->gameObject();
        sphere = ball->GetComponent<SphereCollider>();
        ballLog = &ball->AddComponent<Recorder>();
    }

    // A ball that floats: no gravity, no ground under it.
    void Float() {
        body->useGravity = false;
        groundBox->SetEnabled(false);
    }

    GameObject& Box(const std::string& name, Vec3 position, Vec3 size, bool trigger, bool isStatic) {
        GameObject& o = world.CreateObject(name);
        o.transform().SetPosition(position);
        auto& box = o.AddComponent<BoxCollider>();
        box.size = size;
        box.isTrigger = trigger;
        box.isStatic = isStatic;
        return o;
    }

    // A player-like upright capsule with its bottom on the ground.
    GameObject& Capsule(const std::string& name, Vec3 feet) {
        GameObject& o = world.CreateObject(name);
        o.transform().SetPosition(feet + Vec3(0, 1, 0));
        auto& capsule = o.AddComponent<CapsuleCollider>();
        capsule.radius = 0.3f;
        capsule.height = 2.0f;
        return o;
    }

    void Steps(int n) {
        for (int i = 0; i < n; ++i) world.physics().Step(kStep);
    }
    void Frames(int n) { touchline::testing::StepFrames(world, n); }

    World world;
    BoxCollider* groundBox = nullptr;
    Recorder* groundLog = nullptr;
    GameObject* ball = nullptr;
    SphereCollider* sphere = nullptr;
    Rigidbody* body = nullptr;
    Recorder* ballLog = nullptr;
};

class PhysicsTest : public ::testing::Test, public Pitch {};

}  // namespace engine::physics_test
