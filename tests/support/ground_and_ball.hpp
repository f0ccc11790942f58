#pragma once
// The bare physics of a pitch, for engine tests that know nothing of soccer: a static ground whose
// top is y = 0 and a ball with a football's mass resting on it at the origin.
#include "engine/core/world.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"

namespace touchline::testing {

inline constexpr float kBallMass = 0.45f;

// A square of `size` metres, one metre thick.
inline engine::BoxCollider& AddGround(engine::World& world, float size) {
    engine::GameObject& ground = world.CreateObject("ground");
    ground.transform().SetPosition({0.0f, -0.5f, 0.0f});
    auto& box = ground.AddComponent<engine::BoxCollider>();
    box.size = {size, 1.0f, size};
    box.isStatic = true;
    return box;
}

inline engine::Rigidbody& AddRestingBall(engine::World& world, float radius) {
    engine::GameObject& ball = world.CreateObject("ball");
    ball.transform().SetPosition({0.0f, radius, 0.0f});
    ball.AddComponent<engine::SphereCollider>().radius = radius;
    auto& body = ball.AddComponent<engine::Rigidbody>();
    body.mass = kBallMass;
    return body;
}

}  // namespace touchline::testing
