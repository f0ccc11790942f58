#pragma once
// Plays the human side the way a person would: it reads the screen's state (who is selected, who
// has the ball, what restart is on) and answers only through the input a person has — the two
// steering axes and the pass and shoot keys. It never writes a game field.
#include <random>

#include "engine/core/component.hpp"
#include "engine/core/world.hpp"
#include "engine/input/input.hpp"

namespace touchline {
class InGameState_Script;
class Sphere;
}  // namespace touchline

namespace touchline::sim {

class Autopilot : public engine::Component {
public:
    explicit Autopilot(std::uint32_t seed) : random_(seed) {}

    void Update() override { Drive(world()); }

private:
    void Drive(engine::World& world);
    void Bind(engine::World& world);
    void Steer(engine::World& world, const engine::Vec3& from, const engine::Vec3& to);
    void Hold(engine::World& world, engine::KeyCode key, bool down);
    void PlayOpenPlay(engine::World& world);
    void TakeRestart(engine::World& world);
    void ReleaseAll(engine::World& world);
    float Chance() { return std::uniform_real_distribution<float>(0.0f, 1.0f)(random_); }

    std::mt19937 random_;
    engine::Ref<InGameState_Script> inGame_;
    engine::Ref<Sphere> sphere_;
    bool passHeld_ = false;
    bool shootHeld_ = false;
    float shootFor_ = 0.0f;      // seconds left to hold the shot
    float aimTime_ = 0.0f;       // seconds spent aiming a restart
    float passCooldown_ = 0.0f;  // seconds before the next pass is considered
};

}  // namespace touchline::sim
