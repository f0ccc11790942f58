#pragma once
// Rigid-body physics on Bullet: one fixed step at a time, driven by the world's frame loop.
//
// A step: colliders that follow objects are moved to them, a dynamic body whose object was moved
// by hand is teleported there, forces and drag are applied, Bullet takes exactly one step, the
// dynamic bodies write back to their objects, then trigger and contact callbacks run.
//
// Who meets whom: a dynamic body touches everything solid; colliders without a body (player
// capsules) pass through each other and through static geometry; a trigger reports every solid
// collider inside it, except that two static colliders never report each other, and that a
// trigger naming tags (Collider::triggerTags) reports only the objects that carry one of them.
//
// Callbacks, after each step:
//   OnTriggerEnter on the first step a solid collider overlaps a trigger, OnTriggerStay on each
//   later step it still does, OnTriggerExit on the step it stops (or its collider is disabled).
//   They reach the enabled components of both objects; each gets the other collider.
//   OnCollisionStay on both objects for every step two solid colliders touch, when one of them
//   is a dynamic (not kinematic) body.
// Every event is gathered before any is delivered, and each delivery checks its handles again,
// so a callback may destroy or disable anything.
#include <memory>
#include <optional>

#include "engine/core/math.hpp"

namespace engine {

class World;
class Collider;

inline constexpr Vec3 kGravity{0.0f, -9.81f, 0.0f};

struct RaycastHit {
    Collider* collider = nullptr;
    Vec3 point{0.0f};
    Vec3 normal{0.0f};
    float distance = 0.0f;
};

class Physics {
public:
    explicit Physics(World& world);
    ~Physics();
    Physics(const Physics&) = delete;
    Physics& operator=(const Physics&) = delete;

    // One fixed step of `fixedDt` seconds.
    void Step(float fixedDt);

    // The nearest solid collider along the ray, triggers ignored. Colliders are where the last
    // step left them.
    std::optional<RaycastHit> Raycast(const Vec3& origin, const Vec3& direction, float maxDistance) const;

private:
    friend class Collider;
    void Register(Collider& collider);

    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
