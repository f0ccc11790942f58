#pragma once
// A small pitch for one or a few outfield players: the main camera with the match state machine,
// a floating ball (no gravity, no ground) and players with every clip they play. The ball's and
// the referee's own behaviour is switched off, so a test sets their fields by hand and watches
// only what the players do.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/render/camera.hpp"
#include "engine/resources/resources.hpp"
#include "game/players/player_script.hpp"
#include "tests/support/small_pitch.hpp"

namespace touchline::testing {

inline constexpr float kHeadHeight = 1.7f;  // the head bone above the feet

class PlayerFixture : public ::testing::Test, protected SmallPitch {
protected:
    void SetUp() override;

    // A player standing at `feet`, facing `yawDegrees` from +z toward +x. Its start-up runs in the
    // first frame, so a home player with a digit in its name moves to its formation slot then.
    Player_Script& AddPlayer(const std::string& name, const char* tag, Vec3 feet, float yawDegrees = 0.0f);
    // Selectable from now on (a fresh player is not, for its first second).
    void Selectable(Player_Script& p);
    // The ball at `position`, at rest.
    void PlaceBall(Vec3 position);
    // A point in front of the player's feet where the ball touches its capsule.
    Vec3 AtFeet(const Player_Script& p) const;
    int TouchSounds();

    engine::Camera* camera = nullptr;
    engine::GameObject* computerGoal = nullptr;  // the goal the computer team attacks
    const engine::Texture* selfMarker = nullptr;
    const engine::Texture* dianMarker = nullptr;
    const engine::Texture* ballsMarker = nullptr;
    engine::Texture shotBar{"test/shot_bar", 64, 10};
    engine::Texture staminaBar{"test/stamina_bar", 64, 10};
};

}  // namespace touchline::testing
