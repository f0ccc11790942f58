#pragma once
// A dynamic body. It drives the first non-trigger collider on its object: the physics moves that
// collider, then writes the body's position and rotation back to the object after each step.
// Moving the object's transform by hand between steps teleports the body there, keeping its
// velocity (that is how a ball is carried).
#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace engine {

enum class ForceMode {
    Force,          // continuous: dv = F / mass x the fixed step
    Impulse,        // dv = F / mass
    VelocityChange  // dv = F
};

class Rigidbody : public Component {
public:
    Rigidbody() : Component(NoFrameCallbacks{}) {}
    float mass = 1.0f;
    float drag = 0.0f;  // each step: v *= max(0, 1 - drag x step)
    float angularDrag = 0.05f;
    bool useGravity = true;
    // Follows its transform and ignores gravity and forces. Becoming kinematic stops the body:
    // released again, it starts from rest.
    bool isKinematic = false;

    // Zero while kinematic.
    Vec3 velocity() const { return isKinematic ? Vec3(0.0f) : velocity_; }
    Vec3 angularVelocity() const { return isKinematic ? Vec3(0.0f) : angularVelocity_; }
    // Ignored while kinematic.
    void SetVelocity(const Vec3& v);
    void SetAngularVelocity(const Vec3& w);

    // Forces gather until the next physics step, which applies them once. Ignored while kinematic.
    void AddForce(const Vec3& force, ForceMode mode = ForceMode::Force);
    // Torque in world axes; turned into spin through the shape's inertia at the next step.
    void AddTorque(const Vec3& torque, ForceMode mode = ForceMode::Force);

    // The body is where its object is: these read and move the object's transform.
    Vec3 position() const;
    void SetPosition(const Vec3& p);
    Quat rotation() const;
    void SetRotation(const Quat& q);

private:
    friend class PhysicsScene;
    Vec3 velocity_{0.0f};
    Vec3 angularVelocity_{0.0f};
    // Waiting for the next step: impulses (scaled by the inverse mass or inertia there) and
    // direct velocity changes.
    Vec3 pendingImpulse_{0.0f};
    Vec3 pendingVelocityChange_{0.0f};
    Vec3 pendingAngularImpulse_{0.0f};
    Vec3 pendingAngularVelocityChange_{0.0f};
};

}  // namespace engine
