#include "engine/animation/animation_system.hpp"

#include <algorithm>

#include "engine/animation/animation.hpp"

namespace engine {

AnimationSystem::AnimationSystem(World&) {}
AnimationSystem::~AnimationSystem() = default;

void AnimationSystem::Register(Animation& player) { players_.emplace_back(&player); }

void AnimationSystem::Sample(float dt) {
    std::erase_if(players_, [](const Ref<Animation>& p) { return !p; });
    for (const Ref<Animation>& ref : players_) {
        Animation* player = ref.get();
        if (player->isActiveAndEnabled()) player->Advance(dt);
    }
}

}  // namespace engine
