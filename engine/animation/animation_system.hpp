#pragma once
// Advances every animation player and writes its pose onto bone transforms. (To be completed.)
namespace engine {
class World;
class AnimationSystem {
public:
    explicit AnimationSystem(World& world);
    ~AnimationSystem();
    void Sample(float dt);
};
}  // namespace engine
