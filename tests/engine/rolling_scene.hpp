#pragma once
// A small scene shared by the determinism test and the frame benchmark: a ground, a ball with
// drag pushed along the steering axes, kinematic capsules that wander to random points near their
// spots, and box triggers. Every object carries a component that tallies what it meets.
#include <string>
#include <vector>

#include "engine/core/world.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/collision.hpp"
#include "engine/physics/rigidbody.hpp"
#include "tests/support/ground_and_ball.hpp"

namespace engine::rolling_scene {

inline constexpr float kBallRadius = 0.11f;
inline constexpr float kCapsuleSpacing = 1.5f;

// The light per-object work of a game component.
struct Tally : Component {
    int updates = 0;
    int playerContacts = 0;  // steps spent touching a capsule
    int triggerCalls = 0;

    void Update() override { ++updates; }
    void OnCollisionStay(const Collision& c) override {
        if (c.gameObject().CompareTag("Player")) ++playerContacts;
    }
    void OnTriggerEnter(Collider&) override { ++triggerCalls; }
    void OnTriggerStay(Collider&) override { ++triggerCalls; }
    void OnTriggerExit(Collider&) override { ++triggerCalls; }
};

// Jostles about its spot, as a player holding position: walks toward a random point within
// `reach` of home, then picks the next.
struct Wanderer : Component {
    Vec3 home{0.0f};
    float reach = 0.3f;
    float speed = 1.0f;

    void Start() override { Pick(); }
    void Update() override {
        const Vec3 here = transform().position();
        const Vec3 way = target_ - here;
        const float step = speed * world().time().deltaTime;
        if (glm::length(way) <= step) {
            transform().SetPosition(target_);
            Pick();
            return;
        }
        transform().SetPosition(here + glm::normalize(way) * step);
    }

private:
    void Pick() {
        Random& random = world().random();
        target_ = home + Vec3(random.Range(-reach, reach), 0.0f, random.Range(-reach, reach));
    }
    Vec3 target_{0.0f};
};

// Pushes its body along the steering axes.
struct Pusher : Component {
    float force = 0.6f;

    void Update() override {
        const Input& input = world().input();
        const Vec3 push(input.GetAxis("Horizontal"), 0.0f, input.GetAxis("Vertical"));
        gameObject().GetComponent<Rigidbody>()->AddForce(push * force);
    }
};

struct Scene {
    GameObject* ball = nullptr;
    std::vector<GameObject*> capsules;
    std::vector<GameObject*> triggers;
};

// The ball starts at the origin rolling forward (+z) into rows of capsules, three to a row, with
// the triggers laid out three to a row across its way.
inline Scene Build(World& world, int capsules, int triggers) {
    touchline::testing::AddGround(world, 100.0f).gameObject().AddComponent<Tally>();

    Scene scene;
    auto& body = touchline::testing::AddRestingBall(world, kBallRadius);
    scene.ball = &body.gameObject();
    body.drag = 0.3f;
    body.SetVelocity({0.0f, 0.0f, 3.0f});
    scene.ball->AddComponent<Pusher>();
    scene.ball->AddComponent<Tally>();

    for (int i = 0; i < capsules; ++i) {
        GameObject& o = world.CreateObject("capsule " + std::to_string(i));
        o.SetTag("Player");
        const Vec3 home{(static_cast<float>(i % 3) - 1.0f) * kCapsuleSpacing, 1.0f,
                        3.0f + 2.5f * static_cast<float>(i / 3)};
        o.transform().SetPosition(home);
        auto& capsule = o.AddComponent<CapsuleCollider>();
        capsule.radius = 0.35f;
        capsule.height = 1.8f;
        o.AddComponent<Rigidbody>().isKinematic = true;
        o.AddComponent<Wanderer>().home = home;
        o.AddComponent<Tally>();
        scene.capsules.push_back(&o);
    }

    for (int i = 0; i < triggers; ++i) {
        GameObject& o = world.CreateObject("trigger " + std::to_string(i));
        o.transform().SetPosition(
            {(static_cast<float>(i % 3) - 1.0f) * 3.0f, 1.0f, 2.0f + 3.0f * static_cast<float>(i / 3)});
        auto& box = o.AddComponent<BoxCollider>();
        box.size = Vec3(2.0f);
        box.isTrigger = true;
        box.isStatic = true;
        o.AddComponent<Tally>();
        scene.triggers.push_back(&o);
    }
    return scene;
}

}  // namespace engine::rolling_scene
