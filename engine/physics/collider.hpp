#pragma once
// Collision shapes attached to objects. A collider with a Rigidbody on its object is that body's
// shape; one without follows its object's transform, moved there before every physics step.
//
// Fields may be changed at any time; the physics picks the change up at its next step (a new
// size, axis or flag rebuilds the shape). Disabling the component, or deactivating its object,
// takes the collider out of the world: no contacts, no triggers, and every trigger pair it was in
// gets its exit callback, so game state never stays stuck "inside".
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace engine {

class Rigidbody;

// How a surface answers a hit. Two touching materials combine by averaging.
struct PhysicMaterial {
    float bounciness = 0.0f;  // 0 keeps no speed along the normal, 1 keeps it all
    float friction = 0.6f;

    bool operator==(const PhysicMaterial&) const = default;
};

// A world axis-aligned box.
struct Bounds {
    Vec3 center{0.0f};
    Vec3 extents{0.0f};  // half the size along each axis

    Vec3 min() const { return center - extents; }
    Vec3 max() const { return center + extents; }
    Vec3 size() const { return extents * 2.0f; }
    // Points on the faces count as inside.
    bool Contains(const Vec3& p) const;
};

enum class ShapeKind { Sphere, Capsule, Box };

// A collider's shape in world units, after its object's scale.
struct ScaledShape {
    ShapeKind kind = ShapeKind::Sphere;
    Vec3 size{0.0f};  // sphere: x = radius; capsule: x = radius, y = full height; box: full size
    int axis = 1;     // capsule axis: 0 = x, 1 = y, 2 = z

    bool operator==(const ScaledShape&) const = default;
};

class Collider : public Component {
public:
    Collider() : Component(NoFrameCallbacks{}) {}
    Vec3 center{0.0f};  // in the object's local frame, scaled with it
    bool isTrigger = false;
    // Scene geometry that never moves (ground, goal frame): placed once, never re-synced, and
    // never reported against other static colliders.
    bool isStatic = false;
    PhysicMaterial material;
    // For a trigger: the tags of the objects it reacts to (the ball, say). It then meets no other
    // collider at all, so neither side hears of those, and the physics spends nothing on them.
    // Empty: it meets every solid collider. A tag is read when two colliders first come near
    // each other.
    std::vector<std::string> triggerTags;

    void Awake() override;

    // The Rigidbody on this object, or null.
    Rigidbody* attachedRigidbody() const;
    Bounds bounds() const;
    // Centre of the shape in the world.
    Vec3 worldCenter() const;
    virtual ScaledShape scaledShape() const = 0;
};

class SphereCollider : public Collider {
public:
    float radius = 0.5f;

    ScaledShape scaledShape() const override;
};

class CapsuleCollider : public Collider {
public:
    float radius = 0.5f;
    float height = 2.0f;  // end to end, caps included
    int direction = 1;    // the local axis it lies along: 0 = x, 1 = y, 2 = z

    ScaledShape scaledShape() const override;
};

class BoxCollider : public Collider {
public:
    Vec3 size{1.0f};

    ScaledShape scaledShape() const override;
};

}  // namespace engine
