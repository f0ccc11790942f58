#include "engine/physics/physics.hpp"
namespace engine {
Physics::Physics(World&) {}
Physics::~Physics() = default;
void Physics::Step(float) {}
}  // namespace engine
