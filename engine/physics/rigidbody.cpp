#include "engine/physics/rigidbody.hpp"

#include "engine/core/time.hpp"
#include "engine/core/transform.hpp"

namespace engine {

void Rigidbody::SetVelocity(const Vec3& v) {
    if (!isKinematic) velocity_ = v;
}

void Rigidbody::SetAngularVelocity(const Vec3& w) {
    if (!isKinematic) angularVelocity_ = w;
}

void Rigidbody::AddForce(const Vec3& force, ForceMode mode) {
    if (isKinematic) return;
    switch (mode) {
        case ForceMode::Force: pendingImpulse_ += force * Time::kFixedDeltaTime; break;
        case ForceMode::Impulse: pendingImpulse_ += force; break;
        case ForceMode::VelocityChange: pendingVelocityChange_ += force; break;
    }
}

void Rigidbody::AddTorque(const Vec3& torque, ForceMode mode) {
    if (isKinematic) return;
    switch (mode) {
        case ForceMode::Force: pendingAngularImpulse_ += torque * Time::kFixedDeltaTime; break;
        case ForceMode::Impulse: pendingAngularImpulse_ += torque; break;
        case ForceMode::VelocityChange: pendingAngularVelocityChange_ += torque; break;
    }
}

Vec3 Rigidbody::position() const { return transform().position(); }
void Rigidbody::SetPosition(const Vec3& p) { transform().SetPosition(p); }
Quat Rigidbody::rotation() const { return transform().rotation(); }
void Rigidbody::SetRotation(const Quat& q) { transform().SetRotation(q); }

}  // namespace engine
