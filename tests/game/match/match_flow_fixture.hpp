#pragma once
// A small pitch for the match-flow tests: the referee on the main camera, a ball, a centre spot,
// a few players and the two keepers. The players', keepers' and ball's own behaviours are switched
// off so that only the referee and the triggers move things; their fields are what the tests set
// and read.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/animation/animation.hpp"
#include "engine/core/world.hpp"
#include "engine/gui/retained.hpp"
#include "engine/log/log.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"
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

namespace touchline::testing {

// Clip lengths of the fixture's set-piece clips.
inline constexpr float kThrowClipSeconds = 1.0f;
inline constexpr float kStepBackClipSeconds = 0.5f;
inline constexpr float kKickClipSeconds = 1.0f;

inline std::shared_ptr<const engine::AnimationClip> MakeClip(const char* name, float length,
                                                             engine::WrapMode wrap) {
    return engine::AnimationClip::Create(name, length, wrap, {});
}

class MatchFlowTest : public ::testing::Test {
protected:
    static constexpr float kDt = 1.0f / 60.0f;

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

        engine::GameObject& cam = world.CreateObject("Main Camera");
        cam.SetTag(tags::kMainCamera);
        cam.transform().SetPosition({0.0f, 10.0f, -20.0f});
        referee = &cam.AddComponent<InGameState_Script>();
        referee->_audioSource = &cam.AddComponent<engine::AudioSource>();

        engine::GameObject& b = world.CreateObject("Ball");
        b.SetTag(tags::kBall);
        b.transform().SetPosition({5.0f, 0.5f, 5.0f});
        ballCollider = &b.AddComponent<engine::SphereCollider>();
        ballCollider->radius = 0.2f;
        ballBody = &b.AddComponent<engine::Rigidbody>();
        ballBody->useGravity = false;  // no ground here: the ball floats where it is put
        ballBody->drag = 0.0f;
        ball = &b.AddComponent<Sphere>();
        ball->SetEnabled(false);  // its fields are driven by the tests
        referee->sphere = ball;

        center = &world.CreateObject("Center");
        referee->center = center;

        homeKeeper = &AddKeeper(tags::kHomeKeeper, {0.0f, 0.0f, -50.0f});
        awayKeeper = &AddKeeper(tags::kAwayKeeper, {0.0f, 0.0f, 50.0f});
    }

    engine::GameObject& AddPlayer(const char* tag, Vec3 position, TypePlayer::Value type = TypePlayer::MIDDLER) {
        engine::GameObject& o = world.CreateObject(std::string(tag) + " player");
        o.SetTag(tag);
        o.transform().SetPosition(position);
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
        engine::GameObject& o = world.CreateObject(std::string(tag) + " keeper");
        o.SetTag(tag);
        o.transform().SetPosition(position);
        AddClips(o.AddComponent<engine::Animation>());
        o.AddComponent<engine::CapsuleCollider>();
        o.AddComponent<GoalKeeper_Script>().SetEnabled(false);
        return o;
    }

    static void AddClips(engine::Animation& anim) {
        using engine::WrapMode;
        anim.AddClip(MakeClip("reposo", 1.0f, WrapMode::Loop));
        anim.AddClip(MakeClip("saque_banda", kThrowClipSeconds, WrapMode::Once));
        anim.AddClip(MakeClip("pasos_atras", kStepBackClipSeconds, WrapMode::Once));
        anim.AddClip(MakeClip("saque_esquina", kKickClipSeconds, WrapMode::Once));
    }

    static Player_Script& PlayerOf(engine::GameObject& o) { return *o.GetComponent<Player_Script>(); }
    static GoalKeeper_Script& KeeperOf(engine::GameObject& o) { return *o.GetComponent<GoalKeeper_Script>(); }
    static engine::Animation& AnimOf(engine::GameObject& o) { return *o.GetComponent<engine::Animation>(); }

    void Frame(float dt = kDt) { world.Frame(dt); }
    void Frames(int n, float dt = kDt) {
        for (int i = 0; i < n; ++i) world.Frame(dt);
    }
    // Runs the start-up of every component without moving time on.
    void Begin() { world.Frame(0.0f); }

    // The hold of a restart has run out: the next frame performs the step of `s`.
    void Enter(InGameState::Value s) {
        referee->state = s;
        referee->timeToChangeState = -1.0f;
    }

    engine::World world;
    InGameState_Script* referee = nullptr;
    Sphere* ball = nullptr;
    engine::SphereCollider* ballCollider = nullptr;
    engine::Rigidbody* ballBody = nullptr;
    engine::GameObject* center = nullptr;
    engine::GameObject* homeKeeper = nullptr;
    engine::GameObject* awayKeeper = nullptr;
};

}  // namespace touchline::testing
