// The autopilot plays the real match scene only as a person could: watched frame by frame, its
// stick never turns faster than a thumb, it presses nothing within a reaction time of winning the
// ball, and it taps the tackle button only with the computer's carrier within reach.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/sim/sim_runner.hpp"
#include "content/scenes.hpp"
#include "engine/input/input.hpp"
#include "engine/resources/asset_files.hpp"
#include "engine/scene/scene_manager.hpp"
#include "game/ball/sphere.hpp"
#include "game/common/tags.hpp"
#include "game/match/in_game_state_script.hpp"
#include "game/process_statics.hpp"

namespace touchline::testing {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kFrames = 60 * 70;      // over a minute of play
constexpr float kThumbSweep = 20.5f;  // degrees a frame, with rounding
constexpr int kReactionFrames = 9;    // 0.15 s: faster than any person
constexpr float kTackleReach = 2.0f;  // metres between the tackler and the carrier

struct Watch {
    int frames = 0;
    int possessions = 0;
    int tackleTaps = 0;
    float fastestSweep = 0.0f;
    int pressesTooSoon = 0;
    int tapsOutOfReach = 0;
};

Watch WatchAMatch(std::uint32_t seed) {
    ResetProcessStatics();
    engine::World world;
    world.random().Seed(seed);
    engine::InstallAssetLoaders(world.resources(), engine::FindAssetRoot(nullptr));
    content::RegisterScenes(world);
    world.scenes().LoadScene(content::kMatchScene);
    world.Frame(0.0f);
    sim::AddAutopilot(world, seed);
    world.Frame(kFrame);

    auto* ball = world.FindWithTag(tags::kBall)->GetComponent<Sphere>();
    auto* referee = world.FindWithTag(tags::kMainCamera)->GetComponent<InGameState_Script>();
    const engine::Input& in = world.input();
    Watch w;
    float lastAngle = 0.0f;
    bool lastStick = false;
    bool lastSpace = false;
    bool lastControl = false;
    bool hadIt = false;
    int sinceWon = 1000;
    for (; w.frames < kFrames; ++w.frames) {
        world.Frame(kFrame);
        const float h = in.GetAxis("Horizontal");
        const float v = in.GetAxis("Vertical");
        const bool stick = h != 0.0f || v != 0.0f;
        const float angle = std::atan2(h, v) * 180.0f / 3.14159265f;
        if (stick && lastStick) {
            w.fastestSweep = std::max(w.fastestSweep, std::abs(std::remainder(angle - lastAngle, 360.0f)));
        }
        lastStick = stick;
        lastAngle = angle;

        engine::GameObject* owner = ball->owner.get();
        const bool haveIt = owner != nullptr && owner->CompareTag(tags::kHomePlayer);
        if (haveIt && !hadIt) {
            ++w.possessions;
            sinceWon = 0;
        }
        hadIt = haveIt;
        const bool space = in.GetKey(engine::KeyCode::Space);
        const bool control = in.GetKey(engine::KeyCode::LeftControl);
        const bool pressed = (space && !lastSpace) || (control && !lastControl);
        if (pressed && sinceWon < kReactionFrames) ++w.pressesTooSoon;
        ++sinceWon;

        engine::GameObject* me = ball->inputPlayer.get();
        if (space && !lastSpace && referee->state == InGameState::PLAYING && owner != nullptr &&
            owner->CompareTag(tags::kAwayPlayer) && me != nullptr) {
            ++w.tackleTaps;
            const Vec3 d = owner->transform().position() - me->transform().position();
            if (std::hypot(d.x, d.z) > kTackleReach) ++w.tapsOutOfReach;
        }
        lastSpace = space;
        lastControl = control;
    }
    return w;
}

TEST(Autopilot, PlaysWithAPersonsThumbAndReactions) {
    for (const std::uint32_t seed : {4u, 9u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const Watch w = WatchAMatch(seed);
        EXPECT_LE(w.fastestSweep, kThumbSweep) << "the stick turned faster than a thumb can";
        EXPECT_EQ(w.pressesTooSoon, 0)
            << "a button pressed sooner after winning the ball than a person reacts";
        EXPECT_EQ(w.tapsOutOfReach, 0) << "a tackle tried with the carrier out of reach";
        // It did play: it had the ball and it tried tackles.
        EXPECT_GT(w.possessions, 3);
        EXPECT_GT(w.tackleTaps, 0);
    }
}

}  // namespace
}  // namespace touchline::testing
