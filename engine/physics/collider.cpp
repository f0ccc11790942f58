#include "engine/physics/collider.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/physics.hpp"
#include "engine/physics/rigidbody.hpp"

namespace engine {

namespace {

Vec3 Abs(const Vec3& v) { return {std::abs(v.x), std::abs(v.y), std::abs(v.z)}; }

float MaxComponent(const Vec3& v) { return std::max({v.x, v.y, v.z}); }

}  // namespace

bool Bounds::Contains(const Vec3& p) const {
    const Vec3 lo = min();
    const Vec3 hi = max();
    return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
}

void Collider::Awake() { world().physics().Register(*this); }

Rigidbody* Collider::attachedRigidbody() const { return gameObject().GetComponent<Rigidbody>(); }

Vec3 Collider::worldCenter() const { return transform().TransformPoint(center); }

Bounds Collider::bounds() const {
    const ScaledShape shape = scaledShape();
    const glm::mat3 turn = glm::mat3_cast(transform().rotation());
    Vec3 extents{0.0f};
    switch (shape.kind) {
        case ShapeKind::Sphere: extents = Vec3(shape.size.x); break;
        case ShapeKind::Capsule: {
            const float halfSegment = std::max(0.0f, shape.size.y * 0.5f - shape.size.x);
            extents = Abs(turn[shape.axis]) * halfSegment + Vec3(shape.size.x);
            break;
        }
        case ShapeKind::Box: {
            // Each world axis gathers the half sizes of the turned box axes that lean on it.
            const Vec3 half = shape.size * 0.5f;
            extents = Abs(turn[0]) * half.x + Abs(turn[1]) * half.y + Abs(turn[2]) * half.z;
            break;
        }
    }
    return {worldCenter(), extents};
}

ScaledShape SphereCollider::scaledShape() const {
    const Vec3 scale = Abs(transform().lossyScale());
    return {ShapeKind::Sphere, {radius * MaxComponent(scale), 0.0f, 0.0f}, 1};
}

ScaledShape CapsuleCollider::scaledShape() const {
    const Vec3 scale = Abs(transform().lossyScale());
    const int axis = std::clamp(direction, 0, 2);
    // The radius grows with the larger of the two axes across the capsule.
    const float across = std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
    const float r = radius * across;
    return {ShapeKind::Capsule, {r, std::max(height * scale[axis], 2.0f * r), 0.0f}, axis};
}

ScaledShape BoxCollider::scaledShape() const {
    return {ShapeKind::Box, Abs(size * transform().lossyScale()), 1};
}

}  // namespace engine
