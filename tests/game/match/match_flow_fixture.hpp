#pragma once
// A small pitch for the match-flow tests: the referee on the main camera, a ball, a centre spot,
// a few players and the two keepers. The players', keepers' and ball's own behaviours are switched
// off so that only the referee and the triggers move things; their fields are what the tests set
// and read.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/animation/animation.hpp"
#include "engine/gui/retained.hpp"
#include "engine/log/log.hpp"
#include "engine/resources/resources.hpp"
#include "game/ball/sphere.hpp"
#include "game/common/tags.hpp"
#include "game/frontend/menu.hpp"
#include "game/keepers/goal_keeper_script.hpp"
#include "game/match/goal_script.hpp"
#include "game/match/in_game_state_script.hpp"
#include "game/players/player_script.hpp"
#include "game/presentation/camera_script.hpp"
#include "game/process_statics.hpp"
#include "tests/support/small_pitch.hpp"

namespace touchline::testing {

// Clip lengths of the fixture's set-piece clips.
inline constexpr float kThrowClipSeconds = 1.0f;
inline constexpr float kStepBackClipSeconds = 0.5f;
inline constexpr float kKickClipSeconds = 1.0f;

class MatchFlowTest : public ::testing::Test, protected SmallPitch {
protected:
    MatchFlowTest() {
        // Process-wide values start fresh in every test.
        ResetProcessStatics();

        world.screen().width = 800;
        world.screen().height = 600;
        world.log().KeepRecent(200);
        engine::Resources& res = world.resources();
        for (const char* path : {"blacks", "di", "cups", "baidi"}) {
            res.Add(std::make_unique<engine::Texture>(path, 100, 80));
        }
        res.Add(std::make_unique<engine::Texture>("pause", 64, 48));
        res.Add(std::make_unique<engine::AudioClip>("Whistle_Long", 1.0f));
        res.Add(std::make_unique<engine::AudioClip>("Acclaim_GetGoal", 2.0f));

        AddMainCamera({0.0f, 10.0f, -20.0f}, true);
        referee->_audioSource = &cameraObject->AddComponent<engine::AudioSource>();

        // Its fields are driven by the tests.
        AddFloatingBall("Ball", {5.0f, 0.5f, 5.0f}, 0.2f, false);
        ballBody->drag = 0.0f;
        referee->sphere = ball;

        center = &world.CreateObject("Center");
        referee->center = center;

        homeKeeper = &AddKeeper(tags::kHomeKeeper, {0.0f, 0.0f, -50.0f});
        awayKeeper = &AddKeeper(tags::kAwayKeeper, {0.0f, 0.0f, 50.0f});
    }

    engine::GameObject& AddPlayer(const char* tag, Vec3 position,
                                  TypePlayer::Value type = TypePlayer::MIDDLER) {
        engine::GameObject& o = AddObject(std::string(tag) + " player", position, tag);
        AddClips(o.AddComponent<engine::Animation>());
        o.AddComponent<engine::CapsuleCollider>();
        auto& p = o.AddComponent<Player_Script>();
        p.SetEnabled(false);
        p.type = type;
        p.temporallyUnselectable = false;
        p.timeToBeSelectable = 0.0f;
        p.initialPosition = position + Vec3(1.0f, 0.0f, -1.0f);
        engine::GameObject& hand = world.CreateObject("hand");
        hand.transform().SetParent(&o.transform(), false);
        hand.transform().SetLocalPosition({0.3f, 1.8f, 0.0f});
        p.hand_bone = &hand;
        return o;
    }

    engine::GameObject& AddKeeper(const char* tag, Vec3 position) {
        engine::GameObject& o = AddObject(std::string(tag) + " keeper", position, tag);
        AddClips(o.AddComponent<engine::Animation>());
        o.AddComponent<engine::CapsuleCollider>();
        o.AddComponent<GoalKeeper_Script>().SetEnabled(false);
        return o;
    }

    static void AddClips(engine::Animation& anim) {
        using engine::WrapMode;
        static constexpr ClipSpec kClips[] = {
            {"reposo", 1.0f, WrapMode::Loop},
            {"saque_banda", kThrowClipSeconds, WrapMode::Once},
            {"pasos_atras", kStepBackClipSeconds, WrapMode::Once},
            {"saque_esquina", kKickClipSeconds, WrapMode::Once},
        };
        testing::AddClips(anim, kClips);
    }

    static Player_Script& PlayerOf(engine::GameObject& o) { return *o.GetComponent<Player_Script>(); }
    static GoalKeeper_Script& KeeperOf(engine::GameObject& o) { return *o.GetComponent<GoalKeeper_Script>(); }
    static engine::Animation& AnimOf(engine::GameObject& o) { return *o.GetComponent<engine::Animation>(); }

    void Frame(float dt = kDt) { world.Frame(dt); }
    // Runs the start-up of every component without moving time on.
    void Begin() { world.Frame(0.0f); }

    // The hold of a restart has run out: the next frame performs the step of `s`.
    void Enter(InGameState::Value s) {
        referee->state = s;
        referee->timeToChangeState = -1.0f;
    }

    engine::GameObject* center = nullptr;
    engine::GameObject* homeKeeper = nullptr;
    engine::GameObject* awayKeeper = nullptr;
};

}  // namespace touchline::testing
