#include "engine/physics/physics.hpp"

#include "engine/physics/physics_events.hpp"
#include "engine/physics/physics_scene.hpp"

namespace engine {

struct Physics::Impl {
    PhysicsScene scene;
    PhysicsEvents events;
};

Physics::Physics(World&) : impl_(std::make_unique<Impl>()) {}
Physics::~Physics() = default;

void Physics::Register(Collider& collider) { impl_->scene.Register(collider); }

void Physics::Step(float fixedDt) {
    impl_->scene.Prepare(fixedDt);
    impl_->scene.Simulate(fixedDt);
    impl_->scene.WriteBack();
    impl_->events.Collect(impl_->scene.dispatcher());
    impl_->events.Deliver();
}

std::optional<RaycastHit> Physics::Raycast(const Vec3& origin, const Vec3& direction,
                                           float maxDistance) const {
    return impl_->scene.Raycast(origin, direction, maxDistance);
}

}  // namespace engine
