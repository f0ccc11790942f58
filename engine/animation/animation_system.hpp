#pragma once
// Advances every animation player once a frame and writes its pose onto the bone transforms.
// The world calls Sample after Update and before LateUpdate (see animation.hpp for what that means
// to a component reading clip times).
#include <vector>

#include "engine/core/handle.hpp"

namespace engine {

class Animation;
class World;

class AnimationSystem {
public:
    explicit AnimationSystem(World& world);
    ~AnimationSystem();
    AnimationSystem(const AnimationSystem&) = delete;
    AnimationSystem& operator=(const AnimationSystem&) = delete;

    // Called from Animation::Awake. A destroyed player drops out on the next Sample.
    void Register(Animation& player);
    // Advances every enabled player on an active object by `dt` seconds and poses its bones.
    void Sample(float dt);

private:
    std::vector<Ref<Animation>> players_;
};

}  // namespace engine
