#pragma once
// Rigid-body physics on Bullet. (To be completed: bodies, colliders, triggers, contacts.)
namespace engine {
class World;
class Physics {
public:
    explicit Physics(World& world);
    ~Physics();
    // One fixed step: bodies that follow objects are moved to them, the world is stepped,
    // dynamic bodies write back to their objects, then trigger and contact callbacks run.
    void Step(float fixedDt);
};
}  // namespace engine
