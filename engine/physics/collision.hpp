#pragma once
// What a contact callback receives: the other collider and how the two touch.
#include <vector>

#include "engine/core/math.hpp"
#include "engine/physics/collider.hpp"

namespace engine {

struct ContactPoint {
    Vec3 point{0.0f};
    Vec3 normal{0.0f};        // from the other collider toward this one
    float separation = 0.0f;  // negative while the two overlap
};

struct Collision {
    Collider* collider = nullptr;  // the other one
    // The other's velocity minus this one's, as the step began (a collider without a dynamic
    // body counts as still).
    Vec3 relativeVelocity{0.0f};
    std::vector<ContactPoint> contacts;

    GameObject& gameObject() const { return collider->gameObject(); }
    Rigidbody* rigidbody() const { return collider->attachedRigidbody(); }
};

}  // namespace engine
