#pragma once
// Plays the human side the way a person would: it reads the screen's state (who is selected, who
// has the ball, what restart is on) and answers only through the input a person has — the two
// steering axes and the pass and shoot keys. It never writes a game field.
#include <random>
#include <vector>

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
    void PlayWithTheBall(engine::World& world, engine::GameObject& me);
    // A team-mate ahead within a pass's reach, or null.
    engine::GameObject* MateToPassTo(const engine::GameObject& me) const;
    float Between(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(random_); }
    void TakeRestart(engine::World& world);
    void ReleaseAll(engine::World& world);
    float Chance() { return std::uniform_real_distribution<float>(0.0f, 1.0f)(random_); }

    std::mt19937 random_;
    engine::Ref<InGameState_Script> inGame_;
    engine::Ref<Sphere> sphere_;
    std::vector<engine::Ref<engine::GameObject>> mates_;
    std::vector<engine::Ref<engine::GameObject>> rivals_;
    // What the pilot is doing with the ball: running at `target_`, or turning toward it for
    // `aimFor_` seconds before a pass or a shot, then holding the shot for `shootFor_`.
    enum class Plan { Dribble, AimPass, AimShot, Shoot };
    Plan plan_ = Plan::Dribble;
    engine::Vec3 target_{0.0f};
    const engine::GameObject* carrier_ = nullptr;  // who had the ball last frame
    bool passHeld_ = false;
    bool shootHeld_ = false;
    float aimFor_ = 0.0f;
    float shootFor_ = 0.0f;
    float aimTime_ = 0.0f;       // seconds spent aiming a restart
    float passCooldown_ = 0.0f;  // seconds before the next pass is considered
};

}  // namespace touchline::sim
