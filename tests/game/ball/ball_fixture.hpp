#pragma once
// A small pitch for the ball: the main camera with the match state machine (switched off, so a
// test sets its state by hand), the ball floating without gravity, and players whose own
// behaviour is switched off, so that only the ball writes their states.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/audio/audio.hpp"
#include "engine/core/world.hpp"
#include "engine/resources/resources.hpp"
#include "game/ball/joystick_script.hpp"
#include "game/ball/sphere.hpp"
#include "game/common/tags.hpp"
#include "game/frontend/menu.hpp"
#include "game/match/goal_script.hpp"
#include "game/match/in_game_state_script.hpp"
#include "game/players/player_script.hpp"
#include "game/presentation/camera_script.hpp"
#include "game/process_statics.hpp"
#include "tests/support/small_pitch.hpp"

namespace touchline::testing {

// 1/8 s is exact in binary, so timers summed over frames hit their limits exactly.
inline constexpr float kEighth = 0.125f;

// Everything lives in its own world, so a table of cases can build a fresh pitch for each.
struct BallPitch : SmallPitch {
    BallPitch() {
        world.resources().Add(std::make_unique<engine::AudioClip>("Whistle_Long", 2.0f));
        world.resources().Add(std::make_unique<engine::Texture>("score", 360, 50));

        AddMainCamera({0.0f, 0.0f, 0.0f}).state = InGameState::PLAYING;
        shadow = &world.CreateObject("shadow");
    }

    // A player at `position` with its own behaviour off; selectable unless told otherwise.
    Player_Script& AddPlayer(const std::string& name, const char* tag, Vec3 position,
                             bool selectable = true) {
        auto& p = AddObject(name, position, tag).AddComponent<Player_Script>();
        p.SetEnabled(false);
        p.temporallyUnselectable = !selectable;
        return p;
    }

    // The ball at `position`, at rest; it finds the players when it starts, in the first frame.
    Sphere& AddBall(Vec3 position = {0.0f, 1.0f, 0.0f}) {
        AddFloatingBall("ball", position, 0.11f, true);
        ball->_audioSource = &ballObject->AddComponent<engine::AudioSource>();
        ball->shadowBall = shadow;
        ball->ingame = referee;
        return *ball;
    }

    void Frames(int n, float dt = kEighth) { SmallPitch::Frames(n, dt); }

    engine::GameObject* shadow = nullptr;
};

class BallFixture : public ::testing::Test, protected BallPitch {
protected:
    void SetUp() override { ResetProcessStatics(); }
};

}  // namespace touchline::testing
