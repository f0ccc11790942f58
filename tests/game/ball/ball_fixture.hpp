#pragma once
// A small pitch for the ball: the main camera with the match state machine (switched off, so a
// test sets its state by hand), the selection marker, the ball floating without gravity, and
// players whose own behaviour is switched off, so that only the ball writes their states.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/audio/audio.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"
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

namespace touchline::test {

// 1/8 s is exact in binary, so timers summed over frames hit their limits exactly.
inline constexpr float kEighth = 0.125f;

// Everything lives in its own world, so a table of cases can build a fresh pitch for each.
struct BallPitch {
    BallPitch() {
        world.resources().Add(std::make_unique<engine::AudioClip>("Whistle_Long", 2.0f));
        world.resources().Add(std::make_unique<engine::Texture>("score", 360, 50));

        engine::GameObject& cam = world.CreateObject("Main Camera");
        cam.SetTag(tags::kMainCamera);
        inGame = &cam.AddComponent<InGameState_Script>();
        inGame->SetEnabled(false);
        inGame->state = InGameState::PLAYING;

        marker = &world.CreateObject("PlayerSelected");
        marker->SetTag(tags::kPlayerSelected);
        shadow = &world.CreateObject("shadow");
    }

    // A player at `position` with its own behaviour off; selectable unless told otherwise.
    Player_Script& AddPlayer(const std::string& name, const char* tag, Vec3 position, bool selectable = true) {
        engine::GameObject& o = world.CreateObject(name);
        o.SetTag(tag);
        o.transform().SetPosition(position);
        auto& p = o.AddComponent<Player_Script>();
        p.SetEnabled(false);
        p.temporallyUnselectable = !selectable;
        return p;
    }

    // The ball at `position`, at rest; it finds the players when it starts, in the first frame.
    Sphere& AddBall(Vec3 position = {0.0f, 1.0f, 0.0f}) {
        ballObject = &world.CreateObject("ball");
        ballObject->SetTag(tags::kBall);
        ballObject->transform().SetPosition(position);
        ballObject->AddComponent<engine::SphereCollider>().radius = 0.11f;
        body = &ballObject->AddComponent<engine::Rigidbody>();
        body->useGravity = false;
        ball = &ballObject->AddComponent<Sphere>();
        ball->_audioSource = &ballObject->AddComponent<engine::AudioSource>();
        ball->shadowBall = shadow;
        ball->ingame = inGame;
        return *ball;
    }

    void Frames(int n, float dt = kEighth) {
        for (int i = 0; i < n; ++i) world.Frame(dt);
    }

    engine::World world;
    InGameState_Script* inGame = nullptr;
    engine::GameObject* marker = nullptr;
    engine::GameObject* shadow = nullptr;
    engine::GameObject* ballObject = nullptr;
    engine::Rigidbody* body = nullptr;
    Sphere* ball = nullptr;
};

class BallFixture : public ::testing::Test, protected BallPitch {
protected:
    void SetUp() override { ResetProcessStatics(); }
};

}  // namespace touchline::test
