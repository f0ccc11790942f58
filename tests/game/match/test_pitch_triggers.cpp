// The touchline, goal-line, penalty-area and goal triggers, driven by the physics: objects are
// moved into and out of the trigger boxes and the frame's physics step reports it.
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <utility>

#include "engine/render/mesh.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/store/store.hpp"
#include "game/match/area_script.hpp"
#include "game/match/banda_script.hpp"
#include "game/match/corner_script.hpp"
#include "match_flow_fixture.hpp"

namespace touchline::testing {
namespace {

constexpr Vec3 kInTouchline{36.0f, 0.5f, 10.0f};
constexpr Vec3 kInGoalLine{0.0f, 0.5f, 53.0f};
constexpr Vec3 kInAwayGoal{0.0f, 1.0f, 56.0f};
constexpr Vec3 kInHomeGoal{0.0f, 1.0f, -56.0f};

class PitchTriggerTest : public MatchFlowTest {
protected:
    void SetUp() override {
        player = &AddPlayer(tags::kHomePlayer, {20.0f, 0.0f, 0.0f});

        engine::GameObject& touchline = Box("touchline", {36.0f, 1.0f, 0.0f}, {2.0f, 4.0f, 100.0f});
        touchline.AddComponent<Banda_Script>();

        goalLine = &Box("goal line", {0.0f, 1.0f, 53.0f}, {60.0f, 4.0f, 1.0f});
        goalLine->SetTag(tags::kCornerOponent);
        corner = &goalLine->AddComponent<Corner_Script>();
        corner->downPosition = &world.CreateObject("down");
        corner->downPosition->transform().SetPosition({30.0f, 0.0f, 53.0f});
        corner->upPosition = &world.CreateObject("up");
        corner->upPosition->transform().SetPosition({-30.0f, 0.0f, 53.0f});
        corner->area = &world.CreateObject("area");
        corner->punto_saque_puerta = &world.CreateObject("goal kick spot");
        corner->goalKeeper = awayKeeper;

        engine::GameObject& area = Box("penalty area", {0.0f, 1.0f, -45.0f}, {30.0f, 4.0f, 16.0f});
        area.AddComponent<Area_Script>();

        awayGoal = &AddGoal("away goal", {0.0f, 1.0f, 56.0f}, awayKeeper);
        homeGoal = &AddGoal("home goal", {0.0f, 1.0f, -56.0f}, homeKeeper);

        homeKeeper->transform().SetPosition({0.0f, 0.0f, -45.0f});  // in his area
        Begin();
        // A long hold, so the referee stages nothing the test did not ask for.
        referee->timeToChangeState = 100.0f;
        Frame();
    }

    engine::GameObject& Box(const char* name, Vec3 at, Vec3 size) {
        engine::GameObject& o = world.CreateObject(name);
        o.transform().SetPosition(at);
        auto& box = o.AddComponent<engine::BoxCollider>();
        box.isTrigger = true;
        box.isStatic = true;
        box.size = size;
        return o;
    }

    Goal_Script& AddGoal(const char* name, Vec3 at, engine::GameObject* keeper) {
        engine::GameObject& o = Box(name, at, {8.0f, 3.0f, 4.0f});
        auto& goal = o.AddComponent<Goal_Script>();
        goal.goalKeeper = keeper;
        goal.ingame = referee;
        goal._audioSource = &o.AddComponent<engine::AudioSource>();
        return goal;
    }

    // Moves an object and lets a physics step see it there.
    void MoveTo(engine::GameObject& o, Vec3 at) {
        o.transform().SetPosition(at);
        Frames(2);
    }

    int Cheers() {
        int n = 0;
        for (const auto& p : world.audio().recorder()->played()) {
            n += p.clip == "Acclaim_GetGoal" ? 1 : 0;
        }
        return n;
    }

    engine::GameObject* player = nullptr;
    engine::GameObject* goalLine = nullptr;
    Corner_Script* corner = nullptr;
    Goal_Script* awayGoal = nullptr;
    Goal_Script* homeGoal = nullptr;
};

// ---- Touchline and goal line: only from open play ----

struct LineCase {
    const char* name;
    Vec3 into;
    InGameState::Value from;
    InGameState::Value expected;
};

class BallOverLineTest : public PitchTriggerTest, public ::testing::WithParamInterface<LineCase> {};

TEST_P(BallOverLineTest, StartsARestartOnlyFromOpenPlay) {
    const LineCase& c = GetParam();
    referee->state = c.from;
    ball->owner = player;
    MoveTo(ball->gameObject(), c.into);
    EXPECT_EQ(referee->state, c.expected);
    if (c.expected == c.from) {
        EXPECT_GT(referee->timeToChangeState, 50.0f);  // untouched
        EXPECT_EQ(ball->owner.get(), player);
        return;
    }
    EXPECT_FALSE(ball->owner);
    EXPECT_GT(referee->timeToChangeState, 2.0f - 2 * kDt - 1e-4f);
    EXPECT_LE(referee->timeToChangeState, 2.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BallOverLineTest,
    ::testing::Values(
        LineCase{"TouchlinePlaying", kInTouchline, InGameState::PLAYING, InGameState::SAQUE_BANDA},
        LineCase{"TouchlineGoal", kInTouchline, InGameState::GOAL, InGameState::GOAL},
        LineCase{"TouchlineKickOff", kInTouchline, InGameState::KICK_OFF, InGameState::KICK_OFF},
        LineCase{"TouchlineThrowIn", kInTouchline, InGameState::SAQUE_BANDA_SACANDO,
                 InGameState::SAQUE_BANDA_SACANDO},
        LineCase{"GoalLinePlaying", kInGoalLine, InGameState::PLAYING, InGameState::CORNER},
        LineCase{"GoalLineCorner", kInGoalLine, InGameState::CORNER_SACANDO_2, InGameState::CORNER_SACANDO_2},
        LineCase{"GoalLineGoalKick", kInGoalLine, InGameState::SAQUE_PUERTA_SACANDO,
                 InGameState::SAQUE_PUERTA_SACANDO}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PitchTriggerTest, TouchlineRecordsWhereTheBallWentOut) {
    MoveTo(ball->gameObject(), kInTouchline);
    ASSERT_EQ(referee->state, InGameState::SAQUE_BANDA);
    // Found inside the trigger, the ball is brought back onto the trigger's face along the line.
    EXPECT_EQ(referee->postionBanda, Vec3(35.0f, kInTouchline.y, kInTouchline.z));
}

struct SpotCase {
    const char* name;
    float x;
    bool down;
};

class CornerSpotTest : public PitchTriggerTest, public ::testing::WithParamInterface<SpotCase> {};

TEST_P(CornerSpotTest, GoalLineHandsOverTheNearerCornerAndTheEndsSpots) {
    const SpotCase& c = GetParam();
    MoveTo(ball->gameObject(), {c.x, 0.5f, 53.0f});
    ASSERT_EQ(referee->state, InGameState::CORNER);
    EXPECT_EQ(referee->cornerSource, c.down ? corner->downPosition : corner->upPosition);
    EXPECT_EQ(referee->areaCorner, corner->area);
    EXPECT_EQ(referee->saque_porteria, corner->punto_saque_puerta);
    EXPECT_EQ(referee->goalKeeper.get(), awayKeeper);
    EXPECT_EQ(referee->cornerTrigger.get(), goalLine);
}

INSTANTIATE_TEST_SUITE_P(Cases, CornerSpotTest,
                         ::testing::Values(SpotCase{"NearDown", 20.0f, true},
                                           SpotCase{"NearUp", -0.5f, false},
                                           SpotCase{"TieGoesDown", 0.0f, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Players who run over a line ----

struct StrayCase {
    const char* name;
    Vec3 into;
    bool ownsBall;
    InGameState::Value state;
    bool sentBack;
};

class StrayPlayerTest : public PitchTriggerTest, public ::testing::WithParamInterface<StrayCase> {};

TEST_P(StrayPlayerTest, APlayerWithoutTheBallIsSentBackDuringOpenPlay) {
    const StrayCase& c = GetParam();
    referee->state = c.state;
    if (c.ownsBall) ball->owner = player;
    PlayerOf(*player).state = Player_State::CONTROLLING;
    MoveTo(*player, c.into);
    const Player_Script& p = PlayerOf(*player);
    EXPECT_EQ(p.state, c.sentBack ? Player_State::GO_ORIGIN : Player_State::CONTROLLING);
    EXPECT_EQ(p.temporallyUnselectable, c.sentBack);
    if (c.sentBack) {
        EXPECT_FLOAT_EQ(p.timeToBeSelectable, 0.5f);
    }
    EXPECT_EQ(referee->state, c.state);  // a player is no reason to stop play
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StrayPlayerTest,
    ::testing::Values(StrayCase{"TouchlineLoose", kInTouchline, false, InGameState::PLAYING, true},
                      StrayCase{"TouchlineCarrier", kInTouchline, true, InGameState::PLAYING, false},
                      StrayCase{"TouchlineDuringRestart", kInTouchline, false, InGameState::CORNER, false},
                      StrayCase{"GoalLineLoose", kInGoalLine, false, InGameState::PLAYING, true},
                      StrayCase{"GoalLineCarrier", kInGoalLine, true, InGameState::PLAYING, false}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Penalty area ----

class KeeperLeavesAreaTest : public PitchTriggerTest,
                             public ::testing::WithParamInterface<InGameState::Value> {};

TEST_P(KeeperLeavesAreaTest, KeeperIsSentBackInAnyState) {
    referee->state = GetParam();
    KeeperOf(*homeKeeper).state = GoalKeeper_State::STOLE_BALL;
    MoveTo(*homeKeeper, {0.0f, 0.0f, -40.0f});  // still inside
    EXPECT_EQ(KeeperOf(*homeKeeper).state, GoalKeeper_State::STOLE_BALL);
    MoveTo(*homeKeeper, {0.0f, 0.0f, -20.0f});
    EXPECT_EQ(KeeperOf(*homeKeeper).state, GoalKeeper_State::GO_ORIGIN);
}

INSTANTIATE_TEST_SUITE_P(States, KeeperLeavesAreaTest,
                         ::testing::Values(InGameState::PLAYING, InGameState::GOAL,
                                           InGameState::SAQUE_PUERTA));

// ---- Goals ----

struct GoalCase {
    const char* name;
    Vec3 into;
    InGameState::Value from;
    int halt;  // Goal_Script::statefalg before the goal
    int localGoals;
    int visitingGoals;
};

class GoalTest : public PitchTriggerTest, public ::testing::WithParamInterface<GoalCase> {};

TEST_P(GoalTest, CountsOncePaysHomeGoalsAndRestartsTheHold) {
    const GoalCase& c = GetParam();
    InGameState_Script::golden = 35;
    world.store().SetInt("golden", 35);
    referee->state = c.from;
    Goal_Script::statefalg = c.halt;
    ball->owner = player;
    engine::GameObject& keeper = c.into.z > 0.0f ? *awayKeeper : *homeKeeper;
    AnimOf(keeper).Play("pasos_atras");
    MoveTo(ball->gameObject(), c.into);

    EXPECT_EQ(referee->score_local, c.localGoals);
    EXPECT_EQ(referee->score_visiting, c.visitingGoals);
    const int gold = 35 + 10 * c.localGoals;
    EXPECT_EQ(InGameState_Script::golden, gold);
    EXPECT_EQ(world.store().GetInt("golden"), gold);  // saved at once
    EXPECT_EQ(Cheers(), c.localGoals + c.visitingGoals);

    EXPECT_EQ(referee->state, InGameState::GOAL);
    EXPECT_GT(referee->timeToChangeState, 2.0f - 2 * kDt - 1e-4f);
    EXPECT_FALSE(ball->owner);
    EXPECT_EQ(KeeperOf(keeper).state, GoalKeeper_State::SAQUE_PUERTA);
    // "reposo" waits for the clip he is in the middle of.
    EXPECT_TRUE(AnimOf(keeper).IsPlaying("pasos_atras"));
    Frames(40);
    EXPECT_TRUE(AnimOf(keeper).IsPlaying("reposo"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GoalTest,
    ::testing::Values(GoalCase{"HomeScores", kInAwayGoal, InGameState::PLAYING, 0, 1, 0},
                      GoalCase{"AwayScores", kInHomeGoal, InGameState::PLAYING, 0, 0, 1},
                      GoalCase{"DuringAThrowIn", kInAwayGoal, InGameState::SAQUE_BANDA_SACANDO, 0, 1, 0},
                      GoalCase{"AfterFullTime", kInAwayGoal, InGameState::PLAYING, 1, 1, 0},
                      GoalCase{"AgainWhileCelebrating", kInAwayGoal, InGameState::GOAL, 0, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Where the ball was the frame before it reached the goal: only a ball from the pitch side can
// have come through the mouth.
TEST_F(PitchTriggerTest, OnlyABallFromThePitchSideScores) {
    struct FromCase {
        const char* name;
        Vec3 from;
        bool scores;
    };
    const FromCase cases[] = {
        {"from the pitch", {1.0f, 1.0f, 45.0f}, true},
        {"from just in front of the goal", {3.5f, 0.5f, 53.9f}, true},
        {"from behind the goal", {0.0f, 1.0f, 60.0f}, false},
        {"from beside the goal, over the line", {6.0f, 1.0f, 56.0f}, false},
        {"from over the bar, over the line", {0.0f, 3.5f, 55.0f}, false},
    };
    for (const FromCase& c : cases) {
        SCOPED_TRACE(c.name);
        const int before = referee->score_local;
        referee->state = InGameState::PLAYING;
        MoveTo(ball->gameObject(), c.from);
        MoveTo(ball->gameObject(), kInAwayGoal);
        EXPECT_EQ(referee->score_local - before, c.scores ? 1 : 0);
        EXPECT_EQ(referee->state == InGameState::GOAL, c.scores);
        MoveTo(ball->gameObject(), {5.0f, 0.5f, 5.0f});
    }
}

TEST_F(PitchTriggerTest, ABallStayingInTheNetScoresOnce) {
    MoveTo(ball->gameObject(), kInAwayGoal);
    Frames(30);
    EXPECT_EQ(referee->score_local, 1);
    EXPECT_EQ(InGameState_Script::golden, 10);
}

// Gold near the top of its range: a home goal holds the total at the limit, in memory and in the
// store, instead of wrapping it round to a large negative balance.
TEST_F(PitchTriggerTest, AHomeGoalHoldsGoldAtItsLimitInsteadOfWrapping) {
    constexpr int kTop = std::numeric_limits<int>::max();
    const std::pair<int, int> cases[] = {
        {kTop - 11, kTop - 1}, {kTop - 10, kTop}, {kTop - 3, kTop}, {kTop, kTop}};
    for (const auto& [before, after] : cases) {
        SCOPED_TRACE(before);
        InGameState_Script::golden = before;
        referee->state = InGameState::PLAYING;
        MoveTo(ball->gameObject(), kInAwayGoal);
        EXPECT_EQ(InGameState_Script::golden, after);
        EXPECT_EQ(world.store().GetInt("golden"), after);
        MoveTo(ball->gameObject(), {0.0f, 0.5f, 0.0f});
    }
}

struct HaltCase {
    int before;
    int after;  // one frame later, with both goals counting
};

class HaltCounterTest : public PitchTriggerTest, public ::testing::WithParamInterface<HaltCase> {};

TEST_P(HaltCounterTest, EachGoalCountsTheHaltUpToTheCap) {
    Goal_Script::statefalg = GetParam().before;
    Frame();
    EXPECT_EQ(Goal_Script::statefalg, GetParam().after);
}

INSTANTIATE_TEST_SUITE_P(Cases, HaltCounterTest,
                         ::testing::Values(HaltCase{0, 0}, HaltCase{1, 3}, HaltCase{150, 152},
                                           HaltCase{999, 1000}, HaltCase{1000, 1000}));

// ---- The net ----

class NetTest : public PitchTriggerTest {
protected:
    void SetUp() override {
        PitchTriggerTest::SetUp();
        engine::GameObject& o = world.CreateObject("net");
        o.transform().SetPosition({2.0f, 1.0f, 57.0f});
        o.transform().SetRotation(engine::AngleAxis(180.0f, engine::kUp));  // local and world differ
        net = &o.AddComponent<engine::MeshRenderer>();
        net->mesh = std::make_shared<engine::Mesh>();
        // Rest shape in the net's space: two vertices near its origin facing opposite ways, one far.
        net->mesh->vertices = {{0, 0, 0}, {1, 0, 0}, {5, 0, 0}};
        net->mesh->normals = {{0, 0, 1}, {0, 0, -1}, {0, 0, 1}};
        awayGoal->SetNet(*net);
        ballBody->drag = 0.5f;
    }

    // The ball at a point of the net's own space, as the goal trigger sees it staying inside.
    void BallStaysAt(Vec3 local) {
        ball->transform().SetPosition(net->transform().TransformPoint(local));
        awayGoal->OnTriggerStay(*ballCollider);
    }

    const std::vector<Vec3>& vertices() const { return net->mesh->vertices; }

    engine::MeshRenderer* net = nullptr;
};

TEST_F(NetTest, BulgesOnlyOnTheSideItFacesAndNearTheBall) {
    ASSERT_EQ(awayGoal->arrayOriginalVertices.size(), 3u);
    BallStaysAt({0.0f, 0.0f, 0.5f});
    // v = (0, 0, 0.5), d = 0.5: pushed by v / (d + 0.1).
    EXPECT_NEAR(vertices()[0].z, 0.5f / 0.6f, 1e-4f);
    EXPECT_EQ(vertices()[1], Vec3(1, 0, 0));  // the ball is behind its face
    EXPECT_EQ(vertices()[2], Vec3(5, 0, 0));  // 3 or more away
    EXPECT_FLOAT_EQ(ballBody->drag, 3.0f);

    ballBody->drag = 0.5f;
    BallStaysAt({0.0f, 0.0f, -0.5f});
    EXPECT_EQ(vertices()[0], Vec3(0, 0, 0));
    const float d = std::sqrt(1.25f);
    const Vec3 v{-1.0f, 0.0f, -0.5f};
    const Vec3 expected = Vec3(1, 0, 0) + v / (d + 0.1f);
    EXPECT_NEAR(vertices()[1].x, expected.x, 1e-4f);
    EXPECT_NEAR(vertices()[1].z, expected.z, 1e-4f);
    EXPECT_FLOAT_EQ(ballBody->drag, 3.0f);
    // The normals stay those of the rest shape.
    EXPECT_EQ(net->mesh->normals[1], Vec3(0, 0, -1));
}

TEST_F(NetTest, FarFromTheBallTheNetRestsAndTheBallKeepsItsDrag) {
    BallStaysAt({0.0f, 0.0f, 0.5f});
    ballBody->drag = 0.5f;
    BallStaysAt({20.0f, 0.0f, 0.5f});
    EXPECT_EQ(vertices(), awayGoal->arrayOriginalVertices);
    EXPECT_FLOAT_EQ(ballBody->drag, 0.5f);
}

TEST_F(NetTest, FollowsTheBallThroughThePhysics) {
    const std::uint64_t version = net->mesh->version();
    ball->transform().SetPosition(net->transform().TransformPoint({0.0f, 0.0f, 0.5f}));
    Frames(5);  // enter, then stay
    EXPECT_GT(net->mesh->version(), version);
    EXPECT_GT(vertices()[0].z, 0.0f);
}

}  // namespace
}  // namespace touchline::testing
