#pragma once
// The match camera on its own: the camera object with the match state machine (switched off, so
// a test sets the state by hand) and the camera component, a target it follows, a corner taker,
// and the minimap picture, on a screen of 800 x 600 unless told otherwise.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/world.hpp"
#include "engine/resources/resources.hpp"
#include "game/match/in_game_state_script.hpp"
#include "game/presentation/camera_script.hpp"
#include "game/process_statics.hpp"
#include "tests/support/small_pitch.hpp"

namespace touchline::testing {

inline constexpr int kMapWidth = 200;
inline constexpr int kMapHeight = 120;

// Everything lives in its own world, so a table of cases can build a fresh camera for each.
struct CameraPitch : SmallPitch {
    explicit CameraPitch(int screenWidth = 800, int screenHeight = 600) {
        ResetProcessStatics();
        world.screen().width = screenWidth;
        world.screen().height = screenHeight;
        map = &world.resources().Add(std::make_unique<engine::Texture>("map", kMapWidth, kMapHeight));

        AddMainCamera({0.0f, 20.0f, -30.0f});
        camera = &cameraObject->AddComponent<Camera_Script>();

        target = &AddObject("Ball", {10.0f, 0.4f, 5.0f});
        camera->target = target;
        camera->targetOffsetPos = {0.0f, 12.0f, -18.0f};

        taker = &AddObject("Taker", {34.0f, 0.25f, 52.5f});
        taker->transform().LookAt({0.0f, 0.25f, 0.0f});
    }

    const engine::Texture* map = nullptr;
    Camera_Script* camera = nullptr;
    engine::GameObject* target = nullptr;
    engine::GameObject* taker = nullptr;
};

class PresentationFixture : public ::testing::Test, protected CameraPitch {};

}  // namespace touchline::testing
