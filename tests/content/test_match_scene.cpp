// The match scene holds what the match components rely on, wired to each other.
#include <algorithm>
#include <cctype>
#include <set>
#include <string>

#include "engine/animation/animation.hpp"
#include "engine/gui/retained.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "game/ball/joystick_script.hpp"
#include "game/ball/pass_pause.hpp"
#include "game/ball/pass_script.hpp"
#include "game/ball/shoot_script.hpp"
#include "game/ball/sphere.hpp"
#include "game/common/tags.hpp"
#include "game/frontend/menu.hpp"
#include "game/host/called.hpp"
#include "game/keepers/goal_keeper_jump.hpp"
#include "game/keepers/goal_keeper_script.hpp"
#include "game/match/area_script.hpp"
#include "game/match/banda_script.hpp"
#include "game/match/corner_script.hpp"
#include "game/match/crowd_ambience.hpp"
#include "game/match/goal_script.hpp"
#include "game/match/in_game_state_script.hpp"
#include "game/players/player_script.hpp"
#include "game/presentation/camera_script.hpp"
#include "game/presentation/changmetre.hpp"
#include "tests/support/match_scene_test.hpp"

namespace content::testing {
namespace {

using touchline::testing::MatchSceneTest;

namespace tags = touchline::tags;
using engine::Vec3;
using engine::Vec4;
using touchline::Player_Script;

int DigitsIn(const std::string& name) {
    return static_cast<int>(
        std::count_if(name.begin(), name.end(), [](unsigned char c) { return std::isdigit(c); }));
}

TEST_F(MatchSceneTest, BuildsWithoutErrorsAndEveryResourceIsThere) {
    Frames(30);
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

TEST_F(MatchSceneTest, TeamsAreTenAndTenWithUniqueNamesAndHomeSlotDigits) {
    const auto home = world.FindGameObjectsWithTag(tags::kHomePlayer);
    const auto away = world.FindGameObjectsWithTag(tags::kAwayPlayer);
    ASSERT_EQ(home.size(), 10u);
    ASSERT_EQ(away.size(), 10u);
    std::set<std::string> names;
    std::set<char> digits;
    for (auto* o : home) {
        names.insert(o->name());
        EXPECT_EQ(DigitsIn(o->name()), 1) << o->name();
        for (char c : o->name()) {
            if (std::isdigit(static_cast<unsigned char>(c))) digits.insert(c);
        }
    }
    for (auto* o : away) names.insert(o->name());
    EXPECT_EQ(names.size(), 20u) << "names are unique across both teams";
    EXPECT_EQ(digits.size(), 10u) << "each slot digit is used once";

    for (auto* o : home) {
        const Player_Script* p = o->GetComponent<Player_Script>();
        ASSERT_NE(p, nullptr);
        EXPECT_TRUE(p->sphere && p->inGame && p->goalPosition && p->headTransform && p->hand_bone)
            << o->name();
        EXPECT_GT(p->headTransform->transform().position().y - o->transform().position().y, 1.4f);
        EXPECT_LT(p->goalPosition->transform().position().z, -50.0f) << "the computer attacks the home goal";
    }
}

TEST_F(MatchSceneTest, RolesFitTheSlotsAndTheSidesStartInTheirHalves) {
    Frames(1);  // the home players move to their slots
    int defenders = 0;
    int attackers = 0;
    for (auto* o : world.FindGameObjectsWithTag(tags::kHomePlayer)) {
        const auto* p = o->GetComponent<Player_Script>();
        const float z = o->transform().position().z;
        if (p->type == touchline::TypePlayer::DEFENDER) {
            ++defenders;
            EXPECT_LT(z, -20.0f) << o->name();
        }
        if (p->type == touchline::TypePlayer::ATTACKER) {
            ++attackers;
            EXPECT_GT(z, 20.0f) << o->name();
        }
    }
    EXPECT_EQ(defenders, 4);
    EXPECT_EQ(attackers, 2);
    for (auto* o : world.FindGameObjectsWithTag(tags::kAwayPlayer)) {
        const auto* p = o->GetComponent<Player_Script>();
        if (p->type == touchline::TypePlayer::DEFENDER) {
            EXPECT_GT(o->transform().position().z, 20.0f) << o->name();
        }
    }
}

TEST_F(MatchSceneTest, EachEndHasItsGoalLineGoalAreaAndKeeper) {
    const auto* homeKeeper = world.FindWithTag(tags::kHomeKeeper);
    const auto* awayKeeper = world.FindWithTag(tags::kAwayKeeper);
    ASSERT_TRUE(homeKeeper && awayKeeper);
    EXPECT_LT(homeKeeper->transform().position().z, -45.0f);
    EXPECT_GT(awayKeeper->transform().position().z, 45.0f);

    const auto lines = world.FindObjectsOfType<touchline::Corner_Script>();
    ASSERT_EQ(lines.size(), 2u);
    for (const auto* line : lines) {
        const float z = line->transform().position().z;
        EXPECT_EQ(line->gameObject().CompareTag(tags::kCornerOponent), z > 0.0f)
            << "tagged at the opponent's end";
        EXPECT_EQ(line->goalKeeper.get(), z > 0.0f ? awayKeeper : homeKeeper);
        ASSERT_TRUE(line->downPosition && line->upPosition && line->area && line->punto_saque_puerta);
        EXPECT_NE(line->area->GetComponent<engine::BoxCollider>(), nullptr);
        // The goal-kick spot faces up the pitch.
        const engine::Transform& spot = line->punto_saque_puerta->transform();
        EXPECT_LT(spot.forward().z * z, -0.9f * std::abs(z));
    }
    EXPECT_EQ(world.FindObjectsOfType<touchline::Banda_Script>().size(), 2u);
    EXPECT_EQ(world.FindObjectsOfType<touchline::Area_Script>().size(), 2u);

    const auto goals = world.FindObjectsOfType<touchline::Goal_Script>();
    ASSERT_EQ(goals.size(), 2u);
    for (const auto* goal : goals) {
        const float z = goal->transform().position().z;
        EXPECT_EQ(goal->goalKeeper.get(), z > 0.0f ? awayKeeper : homeKeeper);
        ASSERT_TRUE(goal->red && goal->red->mesh);
        EXPECT_EQ(goal->red->mesh->normals.size(), goal->red->mesh->vertices.size()) << "the net has normals";
        EXPECT_EQ(goal->arrayOriginalVertices.size(), goal->red->mesh->vertices.size());
        EXPECT_TRUE(goal->_audioSource && goal->ingame);
    }
}

TEST_F(MatchSceneTest, EveryKeeperHasHighAndLowDivesOnBothSides) {
    for (const char* tag : {tags::kHomeKeeper, tags::kAwayKeeper}) {
        const auto* keeper = world.FindWithTag(tag)->GetComponent<touchline::GoalKeeper_Script>();
        std::set<std::string> kinds;
        for (const auto* trigger : world.FindObjectsOfType<touchline::DiveTrigger>()) {
            if (trigger->goalKeeper.get() != keeper) continue;
            const bool high = dynamic_cast<const touchline::GoalKeeperJump*>(trigger) != nullptr;
            kinds.insert(trigger->gameObject().tag() + (high ? " high" : " low"));
            // His left is -x in his own frame.
            const Vec3 local = keeper->transform().InverseTransformPoint(trigger->transform().position());
            EXPECT_EQ(local.x < 0.0f, trigger->gameObject().CompareTag(tags::kJumpLeft)) << tag;
        }
        EXPECT_EQ(kinds.size(), 4u) << tag;
    }
}

TEST_F(MatchSceneTest, CameraBallAndControlsAreWired) {
    engine::GameObject* cam = world.FindWithTag(tags::kMainCamera);
    ASSERT_NE(cam, nullptr);
    auto* referee = cam->GetComponent<touchline::InGameState_Script>();
    ASSERT_TRUE(referee && cam->GetComponent<engine::Camera>() &&
                cam->GetComponent<touchline::Camera_Script>());
    EXPECT_TRUE(referee->sphere && referee->center && referee->_audioSource && referee->scorer_local &&
                referee->scorer_visiting);
    EXPECT_EQ(cam->GetComponent<touchline::Camera_Script>()->target.get(), &referee->sphere->gameObject());

    touchline::Sphere& ball = *referee->sphere;
    EXPECT_TRUE(ball.shadowBall && ball._audioSource && ball.joystick && ball.ingame);
    EXPECT_NE(world.FindWithTag(tags::kPlayerSelected), nullptr);
    EXPECT_FALSE(ball.gameObject().GetComponent<engine::Rigidbody>()->isKinematic);

    ASSERT_NE(world.FindObjectOfType<touchline::Pass_Script>(), nullptr);
    ASSERT_NE(world.FindObjectOfType<touchline::Shoot_Script>(), nullptr);
    EXPECT_NE(world.FindObjectOfType<touchline::Pass_pause>(), nullptr);
    EXPECT_NE(world.FindWithTag(tags::kJoystick)->GetComponent<touchline::Joystick_Script>(), nullptr);
    EXPECT_NE(world.Find("Communicator")->GetComponent<touchline::called>(), nullptr);
}

// The ball places and straightens its shadow object; the disc under it is turned flat by its
// own component. Were both on one object, the order of their late updates would decide whether
// the disc lay flat or stood on edge.
TEST_F(MatchSceneTest, BallShadowLiesFlatUnderTheBallWithOneWriterPerRotation) {
    auto* ball = world.FindWithTag(tags::kBall);
    engine::GameObject* shadow = ball->GetComponent<touchline::Sphere>()->shadowBall.get();
    ASSERT_NE(shadow, nullptr);
    EXPECT_EQ(shadow->GetComponent<touchline::Sombra_Script>(), nullptr)
        << "the ball already turns this object";
    const auto turners = world.FindObjectsOfType<touchline::Sombra_Script>();
    ASSERT_EQ(turners.size(), 1u);
    engine::GameObject& disc = turners.front()->gameObject();
    EXPECT_EQ(disc.transform().parent(), &shadow->transform());

    ball->transform().SetPosition({4.0f, 3.0f, -7.0f});
    Frames(1);
    const auto* look = disc.GetComponent<engine::MeshRenderer>();
    ASSERT_TRUE(look && look->mesh && !look->mesh->vertices.empty());
    float lowest = 1e9f;
    float highest = -1e9f;
    for (const Vec3& v : look->mesh->vertices) {
        const Vec3 w = disc.transform().TransformPoint(v);
        lowest = std::min(lowest, w.y);
        highest = std::max(highest, w.y);
        EXPECT_LT(glm::length(glm::vec2(w.x - 4.0f, w.z + 7.0f)), 0.5f) << "under the ball";
    }
    EXPECT_LT(highest - lowest, 1e-3f) << "flat on the grass";
    EXPECT_GT(lowest, 0.25f);
    EXPECT_LT(highest, 0.3f);
}

// Both kits and the keepers' colours differ, so the sides can be told apart on screen.
TEST_F(MatchSceneTest, KitsDressBothSidesInTheirOwnColours) {
    Frames(1);
    const auto shirtOf = [](engine::GameObject& o) {
        const auto* kit = o.GetComponentInChildren<touchline::Changmetre>();
        return kit && kit->materiala ? kit->materiala->color : Vec4(-1.0f);
    };
    auto* home = world.FindWithTag(tags::kHomePlayer);
    auto* away = world.FindWithTag(tags::kAwayPlayer);
    EXPECT_GE(shirtOf(*home).r, 0.0f);
    EXPECT_GE(shirtOf(*away).r, 0.0f);
    EXPECT_GT(glm::distance(shirtOf(*home), shirtOf(*away)), 0.3f);
}

// The kits follow the menu's choice; an index the menu never offers falls back to each side's
// first kit rather than leaving the players undressed.
TEST_F(MatchSceneTest, KitsFollowTheChosenSidesWithAFallbackForAnyOtherIndex) {
    struct Case {
        int country, visit;
        const char *home, *away;
    };
    const Case cases[] = {{0, 0, "Materials/aust", "Materials/deguo"},
                          {3, 2, "Materials/england", "Materials/moxi"},
                          {1, 3, "Materials/baxi", "Materials/sp"},
                          {7, -1, "Materials/aust", "Materials/deguo"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.country) + " v " + std::to_string(c.visit));
        touchline::Menu::country = c.country;
        touchline::Menu::visit = c.visit;
        world.scenes().LoadScene(kMatchScene);
        Frames(2);
        const auto kitOf = [](engine::GameObject& o) {
            const auto* kit = o.GetComponentInChildren<touchline::Changmetre>();
            return kit && kit->materiala ? kit->materiala->path() : std::string("none");
        };
        for (engine::GameObject* p : world.FindGameObjectsWithTag(tags::kHomePlayer))
            EXPECT_EQ(kitOf(*p), c.home);
        for (engine::GameObject* p : world.FindGameObjectsWithTag(tags::kAwayPlayer))
            EXPECT_EQ(kitOf(*p), c.away);
    }
}

TEST_F(MatchSceneTest, ASecondMatchKeepsOneHostReceiver) {
    world.scenes().LoadScene(kMatchScene);
    Frames(2);
    int receivers = 0;
    for (const auto& o : world.objects()) {
        if (!o->destroyed() && o->GetComponent<touchline::called>() != nullptr) ++receivers;
    }
    EXPECT_EQ(receivers, 1);
}

TEST_F(MatchSceneTest, TheCrowdMurmursUnderTheMatchAndSwellsWithAGoal) {
    Frames(2);
    const auto crowdVoice = [&]() -> const engine::RecordingAudioDevice::Played* {
        for (const auto& p : world.audio().recorder()->played()) {
            if (p.clip == "Crowd_Ambience") return &p;
        }
        return nullptr;
    };
    ASSERT_NE(crowdVoice(), nullptr);
    EXPECT_TRUE(crowdVoice()->loop);
    EXPECT_FLOAT_EQ(crowdVoice()->volume, touchline::CrowdAmbience::kQuiet);
    world.FindWithTag(tags::kMainCamera)->GetComponent<touchline::InGameState_Script>()->score_visiting = 1;
    Frames(60);
    EXPECT_FLOAT_EQ(crowdVoice()->volume, touchline::CrowdAmbience::kSwell);
    Frames(60 * 8);
    EXPECT_FLOAT_EQ(crowdVoice()->volume, touchline::CrowdAmbience::kQuiet);
}

}  // namespace
}  // namespace content::testing
