#pragma once
// Plays the human side the way a person would: it reads the screen's state (who is selected, who
// has the ball, what restart is on) and answers only through the input a person has — the two
// steering axes and the pass and shoot keys. It never writes a game field.
//
// It is held to what a thumb can do: it takes in what happens on the screen a reaction time late
// (about a fifth of a second), sweeps the stick round at a thumb's pace rather than flipping it in
// a frame, aims passes and shots with a person's error, and taps the tackle button only when the
// computer's carrier is close enough to reach.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/random.hpp"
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
    // A fact of the match as the person has taken it in: a change is believed only once it has
    // lasted a reaction time.
    template <class T>
    struct Noticed {
        T believed{};
        T pending{};
        float wait = 0.0f;
        // Returns true in the frame the belief changes.
        bool See(const T& now, float reaction, float dt) {
            if (!(now == pending)) {
                pending = now;
                wait = reaction;
            }
            if (pending == believed) return false;
            wait -= dt;
            if (wait > 0.0f) return false;
            believed = pending;
            return true;
        }
    };

    void Drive(engine::World& world);
    void Bind(engine::World& world);
    // Pushes the stick toward the direction `want` on the pitch (released when it is short), the
    // stick turning at most a thumb's sweep in this frame.
    void Steer(engine::World& world, const engine::Vec3& want);
    void ReleaseStick(engine::World& world);
    void Hold(engine::World& world, engine::KeyCode key, bool down);
    void PlayOpenPlay(engine::World& world);
    void PlayOffTheBall(engine::World& world, engine::GameObject& me);
    void PlayWithTheBall(engine::World& world, engine::GameObject& me);
    void ChoosePlan();
    // Starts aiming at `point` with a person's error of `spreadDegrees` (one standard deviation).
    void Aim(engine::GameObject& me, engine::Vec3 point, float spreadDegrees, bool shot);
    // A team-mate ahead within a pass's reach and with no rival in the way, or null.
    engine::GameObject* MateToPassTo(const engine::GameObject& me) const;
    engine::GameObject* RivalCarrier() const;
    void TakeRestart(engine::World& world);
    void ReleaseAll(engine::World& world);
    float Between(float lo, float hi) { return random_.Range(lo, hi); }
    float Chance() { return Between(0.0f, 1.0f); }
    float Reaction() { return Between(0.16f, 0.26f); }

    engine::Random random_;
    engine::Ref<InGameState_Script> inGame_;
    engine::Ref<Sphere> sphere_;
    std::vector<engine::Ref<engine::GameObject>> mates_;
    std::vector<engine::Ref<engine::GameObject>> rivals_;
    // Where the ball was over the last reaction time: the person chases what he has seen.
    std::vector<engine::Vec3> ballSeen_;
    std::size_t ballSeenNext_ = 0;

    Noticed<engine::GameObject*> me_;  // the selected player
    Noticed<bool> onTheBall_;          // he has the ball
    Noticed<int> matchState_;

    // What the pilot is doing with the ball: running along `direction_`, or turning toward it for
    // `aimFor_` seconds before a pass or a shot, then holding the shot for `shootFor_`.
    enum class Plan { Dribble, AimPass, AimShot, Shoot };
    Plan plan_ = Plan::Dribble;
    engine::Vec3 target_{0.0f};     // the point he runs at
    engine::Vec3 direction_{0.0f};  // the aimed direction of a pass or shot
    bool passHeld_ = false;
    bool shootHeld_ = false;
    float aimFor_ = 0.0f;
    float shootFor_ = 0.0f;
    float aimTime_ = 0.0f;         // seconds spent aiming a restart
    float passCooldown_ = 0.0f;    // seconds before the next pass is considered
    float tapFor_ = 0.0f;          // seconds the tackle tap is still held
    float tackleCooldown_ = 0.0f;  // seconds before the next tackle tap
    float carrierNearFor_ = 0.0f;  // how long the computer's carrier has been coming close
    float stickAngle_ = 0.0f;      // degrees, 0 up the stick, positive to the right
    bool stickDown_ = false;
};

}  // namespace touchline::sim
