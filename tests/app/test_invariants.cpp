// The invariants the monkey checks after every frame, each shown broken on a small set-up that
// holds them all: a referee on the main camera, a ball, a player and a keeper.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "app/sim/invariants.hpp"
#include "engine/gui/gui.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/store/store.hpp"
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
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// Public, so that the tables' cases can break what they name.
class InvariantsTest : public ::testing::Test {
public:
    InvariantsTest() {
        ResetProcessStatics();
        engine::GameObject& camera = world.CreateObject("Main Camera");
        camera.SetTag(tags::kMainCamera);
        referee = &camera.AddComponent<InGameState_Script>();
        engine::GameObject& b = world.CreateObject("Ball");
        b.SetTag(tags::kBall);
        b.transform().SetPosition({1.0f, 0.4f, 2.0f});
        body = &b.AddComponent<engine::Rigidbody>();
        ball = &b.AddComponent<Sphere>();
        engine::GameObject& p = world.CreateObject("Player 7");
        p.SetTag(tags::kHomePlayer);
        player = &p.AddComponent<Player_Script>();
        engine::GameObject& k = world.CreateObject("Keeper");
        k.SetTag(tags::kHomeKeeper);
        keeper = &k.AddComponent<GoalKeeper_Script>();
    }
    ~InvariantsTest() override { ResetProcessStatics(); }

    sim::Broken CheckAll() {
        sim::InvariantChecker checker;
        checker.BeforeFrame(world, 0);
        return checker.AfterFrame(world);
    }

    engine::World world;
    InGameState_Script* referee = nullptr;
    engine::Rigidbody* body = nullptr;
    Sphere* ball = nullptr;
    Player_Script* player = nullptr;
    GoalKeeper_Script* keeper = nullptr;
};

TEST_F(InvariantsTest, AHealthySetUpHoldsThemAll) {
    EXPECT_EQ(CheckAll(), std::nullopt);
    Goal_Script::statefalg = Goal_Script::kHaltCap;
    referee->state = InGameState::SAQUE_PUERTA_SACANDO;
    player->state = Player_State::SAQUE_CORNER;
    keeper->state = GoalKeeper_State::JUMP_RIGHT_RASO;
    ball->transform().SetPosition({0.0f, 0.0f, 0.0f});
    EXPECT_EQ(CheckAll(), std::nullopt) << "the last value of each range, the ball's centre on the grass";
}

struct BreakCase {
    const char* name;
    std::function<void(InvariantsTest&)> breakIt;
    const char* reported;  // a part of the message
};

class BrokenInvariant : public InvariantsTest, public ::testing::WithParamInterface<BreakCase> {};

// Each fault is reported by the check that owns it, naming what broke.
TEST_P(BrokenInvariant, IsReportedByName) {
    GetParam().breakIt(*this);
    const sim::Broken broken = CheckAll();
    ASSERT_NE(broken, std::nullopt);
    EXPECT_NE(broken->find(GetParam().reported), std::string::npos) << *broken;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenInvariant,
    ::testing::Values(
        BreakCase{"BallPosition",
                  [](InvariantsTest& t) {
                      t.ball->transform().SetPosition({kNaN, 1.0f, 0.0f});
                  },
                  "object \"Ball\" local position is not finite"},
        BreakCase{"PlayerScale",
                  [](InvariantsTest& t) {
                      t.player->transform().SetLocalScale({1.0f, kInf, 1.0f});
                  },
                  "object \"Player 7\" local scale"},
        BreakCase{"CameraFarAway",
                  [](InvariantsTest& t) {
                      engine::Transform& cam = t.referee->transform();
                      engine::GameObject& rig = t.world.CreateObject("Rig");
                      rig.transform().SetLocalScale({3e38f, 3e38f, 3e38f});
                      cam.SetParent(&rig.transform(), false);
                      cam.SetLocalPosition({3e38f, 0.0f, 0.0f});
                  },
                  "object \"Main Camera\" position is not finite"},
        BreakCase{"BallVelocity",
                  [](InvariantsTest& t) {
                      t.body->SetVelocity({0.0f, kNaN, 0.0f});
                  },
                  "ball velocity"},
        BreakCase{"BallSteering", [](InvariantsTest& t) { t.ball->fHorizontal = kNaN; },
                  "Sphere.fHorizontal"},
        BreakCase{"Static", [](InvariantsTest&) { Camera_Script::map_wied = -kInf; },
                  "Camera_Script.map_wied"},
        BreakCase{"MenuSetting", [](InvariantsTest&) { Menu::diff = kNaN; }, "Menu.diff"},
        BreakCase{"DrawnRect",
                  [](InvariantsTest& t) {
                      engine::Gui& gui = t.world.gui();
                      gui.BeginPass(engine::GuiPass::Repaint);
                      gui.Label({kNaN, 10.0f, 50.0f, 20.0f}, "bar");
                      gui.EndPass();
                  },
                  "GUI draws text \"bar\""},
        BreakCase{"MatchStatePastTheLast",
                  [](InvariantsTest& t) { t.referee->state = static_cast<InGameState::Value>(15); },
                  "match state is not a valid state: 15"},
        BreakCase{"MatchStateNegative",
                  [](InvariantsTest& t) { t.referee->state = static_cast<InGameState::Value>(-1); },
                  "match state"},
        BreakCase{"PlayerState",
                  [](InvariantsTest& t) { t.player->state = static_cast<Player_State::Value>(13); },
                  "player \"Player 7\" state"},
        BreakCase{"KeeperState",
                  [](InvariantsTest& t) { t.keeper->state = static_cast<GoalKeeper_State::Value>(11); },
                  "keeper \"Keeper\" state"},
        BreakCase{"HaltPastTheCap",
                  [](InvariantsTest&) { Goal_Script::statefalg = Goal_Script::kHaltCap + 1; },
                  "statefalg is 1001"},
        BreakCase{"HaltNegative", [](InvariantsTest&) { Goal_Script::statefalg = -1; }, "statefalg is -1"},
        BreakCase{"BallUnderTheGrass",
                  [](InvariantsTest& t) {
                      t.ball->transform().SetPosition({3.0f, -0.01f, 4.0f});
                  },
                  "ball below the pitch"}),
    [](const ::testing::TestParamInfo<BreakCase>& info) { return std::string(info.param.name); });

// One frame of gold: what it held before, what it holds after, what the frame was allowed.
struct GoldCase {
    const char* name;
    int before;
    int after;
    std::int64_t negativeRewards;
    std::vector<std::pair<const char*, int>> bought;  // store keys written in the frame
    bool holds;
};

class GoldTest : public InvariantsTest, public ::testing::WithParamInterface<GoldCase> {};

TEST_P(GoldTest, DropsOnlyByAPurchaseOrANegativeReward) {
    const GoldCase& c = GetParam();
    world.store().SetInt("faguo", 1);  // owned before: it is no purchase in this frame
    InGameState_Script::golden = c.before;
    sim::GoldWatch watch;
    watch.BeforeFrame(world, c.negativeRewards);
    InGameState_Script::golden = c.after;
    for (const auto& [key, value] : c.bought) world.store().SetInt(key, value);
    const sim::Broken broken = watch.AfterFrame(world);
    EXPECT_EQ(broken == std::nullopt, c.holds) << broken.value_or("held");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GoldTest,
    ::testing::Values(
        GoldCase{"Unchanged", 50, 50, 0, {}, true}, GoldCase{"Rises", 50, 60, 0, {}, true},
        GoldCase{"DropsForNothing", 50, 49, 0, {}, false},
        GoldCase{"Wraps", std::numeric_limits<int>::max(), std::numeric_limits<int>::min() + 9, 0, {}, false},
        GoldCase{"ANegativeReward", 50, 20, 30, {}, true},
        GoldCase{"MoreThanTheNegativeReward", 50, 19, 30, {}, false},
        GoldCase{"APurchase", 250, 50, 0, {{"baxi", 1}}, true},
        GoldCase{"APurchaseOfALockKey", 200, 0, 0, {{"Spain_lock", 7}}, true},
        GoldCase{"TwoPurchases", 400, 0, 0, {{"Mexico_lock", 1}, {"England_lock", 1}}, true},
        GoldCase{"MoreThanAPurchase", 250, 49, 0, {{"baxi", 1}}, false},
        GoldCase{"BrazilIsOwnedOnlyAtOne", 250, 50, 0, {{"baxi", 2}}, false},
        GoldCase{"ATeamOwnedBeforeIsNoPurchase", 250, 50, 0, {{"faguo", 1}}, false},
        GoldCase{"APurchaseAndANegativeReward", 300, 0, 100, {{"Argentina_lock", 1}}, true}),
    [](const ::testing::TestParamInfo<GoldCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace touchline::testing
