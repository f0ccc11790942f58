#include "engine/animation/animation_system.hpp"
namespace engine {
AnimationSystem::AnimationSystem(World&) {}
AnimationSystem::~AnimationSystem() = default;
void AnimationSystem::Sample(float) {}
}  // namespace engine
