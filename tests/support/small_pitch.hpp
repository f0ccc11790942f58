#pragma once
// The small pitch the game's component tests build in a fresh world: the main camera with the
// referee (the match state machine) on it, a ball that floats where it is put, and tagged objects
// for players, keepers, goals and marks. A fixture adds only what its subject needs and switches
// off the behaviours it drives by hand.
#include <span>
#include <string>

#include "engine/animation/animation.hpp"
#include "engine/animation/animation_clip.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "game/ball/sphere.hpp"
#include "game/common/tags.hpp"
#include "game/match/in_game_state_script.hpp"
#include "tests/support/frames.hpp"

namespace touchline::testing {

struct ClipSpec {
    const char* name;
    float length;  // seconds
    engine::WrapMode wrap;
};

// Clips with no keys: the game's behaviours read only a clip's name, length and progress.
inline void AddClips(engine::Animation& animation, std::span<const ClipSpec> clips) {
    for (const ClipSpec& c : clips)
        animation.AddClip(engine::AnimationClip::Create(c.name, c.length, c.wrap, {}));
}

class SmallPitch {
public:
    // An object at `position`, tagged unless `tag` is null.
    engine::GameObject& AddObject(const std::string& name, Vec3 position, const char* tag = nullptr) {
        engine::GameObject& o = world.CreateObject(name);
        if (tag != nullptr) o.SetTag(tag);
        o.transform().SetPosition(position);
        return o;
    }

    // "Main Camera" with the referee, which stays switched off (a test sets its state by hand)
    // unless it `runs`.
    InGameState_Script& AddMainCamera(Vec3 position, bool runs = false) {
        cameraObject = &AddObject("Main Camera", position, tags::kMainCamera);
        referee = &cameraObject->AddComponent<InGameState_Script>();
        referee->SetEnabled(runs);
        return *referee;
    }

    // The ball, a sphere of `radius` whose body ignores gravity: with no ground it stays where it
    // is put. Its own behaviour runs only when asked, otherwise a test drives its fields.
    Sphere& AddFloatingBall(const std::string& name, Vec3 position, float radius, bool runs) {
        ballObject = &AddObject(name, position, tags::kBall);
        ballCollider = &ballObject->AddComponent<engine::SphereCollider>();
        ballCollider->radius = radius;
        ballBody = &ballObject->AddComponent<engine::Rigidbody>();
        ballBody->useGravity = false;
        ball = &ballObject->AddComponent<Sphere>();
        ball->SetEnabled(runs);
        return *ball;
    }

    void Frames(int n, float dt = kDt) { StepFrames(world, n, dt); }

    engine::World world;
    engine::GameObject* cameraObject = nullptr;
    InGameState_Script* referee = nullptr;
    engine::GameObject* ballObject = nullptr;
    engine::SphereCollider* ballCollider = nullptr;
    engine::Rigidbody* ballBody = nullptr;
    Sphere* ball = nullptr;
};

}  // namespace touchline::testing
