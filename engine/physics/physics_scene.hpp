#pragma once
// Inside the physics: the Bullet world and one Bullet body per collider, kept in line with the
// components and their objects. Only the physics sources include this header.
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/assert.hpp"
#include "engine/core/handle.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics.hpp"

namespace engine {

class Rigidbody;

inline btVector3 ToBt(const Vec3& v) { return {v.x, v.y, v.z}; }
inline Vec3 FromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion ToBt(const Quat& q) { return {q.x, q.y, q.z, q.w}; }
inline Quat FromBt(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }

enum class BodyKind {
    Static,     // scene geometry: placed when it enters the world, never moved again
    Follower,   // a collider without a Rigidbody: teleported to its object before every step
    Kinematic,  // a kinematic Rigidbody: follows its object like a follower
    Dynamic,    // a Rigidbody moved by the simulation
};

// Everything a Bullet body is made from; any change rebuilds it.
struct BodyConfig {
    ScaledShape shape;
    BodyKind kind = BodyKind::Static;
    bool trigger = false;
    float mass = 0.0f;
    PhysicMaterial material;

    bool operator==(const BodyConfig&) const = default;
};

struct BodyEntry {
    Ref<Collider> collider;
    std::uint32_t serial = 0;  // registration order, to sort events alike in every run
    BodyConfig config;
    std::vector<std::string> triggerTags;  // the collider's, as the body was last built
    Ref<Rigidbody> rigidbody;              // set while this collider is a Rigidbody's shape
    // The object's Rigidbody and colliders, looked up again only when its components change.
    std::uint32_t componentsVersion = 0;
    bool componentsKnown = false;
    Rigidbody* attached = nullptr;
    std::vector<const Collider*> siblings;  // every collider on the object, in component order
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btRigidBody> body;
    bool inWorld = false;
    // The object's pose as the last write-back left it; anything else means it was moved by hand.
    Vec3 writtenPosition{0.0f};
    Quat writtenRotation{1.0f, 0.0f, 0.0f, 0.0f};
    Vec3 stepVelocity{0.0f};                                  // linear velocity as the step began
    btQuaternion stepRotation = btQuaternion::getIdentity();  // orientation as the step began
    // Where the body was last placed, so a collider that stayed put costs no broadphase update.
    btTransform placed = btTransform::getIdentity();

    bool dynamic() const { return inWorld && config.kind == BodyKind::Dynamic; }
};

class PhysicsScene {
public:
    PhysicsScene();
    ~PhysicsScene();
    PhysicsScene(const PhysicsScene&) = delete;
    PhysicsScene& operator=(const PhysicsScene&) = delete;

    void Register(Collider& collider);
    // Before the step: drops destroyed colliders, adds and removes the enabled and disabled ones,
    // rebuilds changed shapes, moves followers, teleports bodies moved by hand, applies forces.
    void Prepare(float dt);
    void Simulate(float dt);
    // After the step: dynamic bodies write their pose and velocity back.
    void WriteBack();

    const btCollisionDispatcher& dispatcher() const { return dispatcher_; }
    std::optional<RaycastHit> Raycast(const Vec3& origin, const Vec3& direction, float maxDistance) const;

    static const BodyEntry& EntryOf(const btCollisionObject& object) {
        ENGINE_ASSERT(object.getUserPointer() != nullptr);  // every body in our world is an entry's
        return *static_cast<const BodyEntry*>(object.getUserPointer());
    }

private:
    void Sync(BodyEntry& entry, float dt);
    Rigidbody* DrivingBody(BodyEntry& entry);
    void Rebuild(BodyEntry& entry, const BodyConfig& config);
    void Place(BodyEntry& entry);
    void AddToWorld(BodyEntry& entry);
    void RemoveFromWorld(BodyEntry& entry);
    static void ApplyVelocity(BodyEntry& entry, Rigidbody& rb, float dt);

    // Declared in construction order: the world refers to the four before it.
    btDefaultCollisionConfiguration configuration_;
    btCollisionDispatcher dispatcher_{&configuration_};
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    btDiscreteDynamicsWorld world_{&dispatcher_, &broadphase_, &solver_, &configuration_};
    std::vector<std::unique_ptr<BodyEntry>> entries_;
    std::uint32_t nextSerial_ = 1;
};

}  // namespace engine
