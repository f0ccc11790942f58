// The match observer's balance figures, on a handful of objects whose fields the tests set as the
// game would: which passes reached a team-mate, and which dives were not followed by a goal.
#include <gtest/gtest.h>

#include "app/sim/match_observer.hpp"
#include "game/common/tags.hpp"
#include "game/keepers/goal_keeper_script.hpp"
#include "game/players/player_script.hpp"
#include "game/process_statics.hpp"
#include "tests/support/small_pitch.hpp"

namespace touchline::testing {
namespace {

class ObserverTest : public ::testing::Test, protected SmallPitch {
protected:
    ObserverTest() : observer([](const nlohmann::json&) {}) {
        ResetProcessStatics();
        AddMainCamera({0.0f, 0.0f, 0.0f});
        AddFloatingBall("Ball", {0.0f, 0.0f, 0.0f}, 0.5f, false);
        passer = &Player("Home 1", tags::kHomePlayer);
        mate = &Player("Home 2", tags::kHomePlayer);
        rival = &Player("Rival 1", tags::kAwayPlayer);
        homeKeeper = &Keeper("GoalKeeper", tags::kHomeKeeper);
        awayKeeper = &Keeper("GoalKeeper_Oponent", tags::kAwayKeeper);
        Step();
    }

    Player_Script& Player(const char* name, const char* tag) {
        auto& p = AddObject(name, {0.0f, 0.0f, 0.0f}, tag).AddComponent<Player_Script>();
        p.SetEnabled(false);
        return p;
    }
    GoalKeeper_Script& Keeper(const char* name, const char* tag) {
        auto& k = AddObject(name, {0.0f, 0.0f, 0.0f}, tag).AddComponent<GoalKeeper_Script>();
        k.SetEnabled(false);
        return k;
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            world.Frame(kDt);
            observer.Observe(world);
        }
    }
    // The passer has the ball and plays it; it leaves his feet.
    void Pass() {
        ball->owner = &passer->gameObject();
        Step();
        passer->state = Player_State::PASSING;
        Step();
        ball->owner = nullptr;
        Step(10);
    }

    sim::MatchObserver observer;
    Player_Script* passer = nullptr;
    Player_Script* mate = nullptr;
    Player_Script* rival = nullptr;
    GoalKeeper_Script* homeKeeper = nullptr;
    GoalKeeper_Script* awayKeeper = nullptr;
};

TEST_F(ObserverTest, APassReachesATeamMateOnlyWhenOneOfHisSideHasTheBallNext) {
    enum class Next { Mate, Rival, OwnKeeper, RivalKeeper, ThrowIn, PasserAgain };
    struct PassCase {
        const char* label;
        Next next;
        bool reached;
    };
    for (const PassCase c :
         {PassCase{"a team-mate", Next::Mate, true}, PassCase{"a rival", Next::Rival, false},
          PassCase{"his own keeper", Next::OwnKeeper, true},
          PassCase{"the rival keeper", Next::RivalKeeper, false},
          PassCase{"out for a throw-in", Next::ThrowIn, false},
          PassCase{"back to himself", Next::PasserAgain, false}}) {
        SCOPED_TRACE(c.label);
        const sim::SideStats before = observer.stats().home;
        referee->state = InGameState::PLAYING;
        Pass();
        switch (c.next) {
            case Next::Mate: ball->owner = &mate->gameObject(); break;
            case Next::Rival: ball->owner = &rival->gameObject(); break;
            case Next::OwnKeeper: homeKeeper->state = GoalKeeper_State::GET_BALL_DOWN; break;
            case Next::RivalKeeper: awayKeeper->state = GoalKeeper_State::GET_BALL_DOWN; break;
            case Next::ThrowIn: referee->state = InGameState::SAQUE_BANDA; break;
            case Next::PasserAgain: ball->owner = &passer->gameObject(); break;
        }
        Step();
        // Whoever has it next, a later owner does not change the count.
        referee->state = InGameState::PLAYING;
        ball->owner = &mate->gameObject();
        Step();
        const sim::SideStats& after = observer.stats().home;
        EXPECT_EQ(after.passes - before.passes, 1);
        EXPECT_EQ(after.passesReceived - before.passesReceived, c.reached ? 1 : 0);
        // Ready for the next case.
        passer->state = Player_State::MOVE_AUTOMATIC;
        homeKeeper->state = GoalKeeper_State::RESTING;
        awayKeeper->state = GoalKeeper_State::RESTING;
        ball->owner = nullptr;
        Step();
    }
}

TEST_F(ObserverTest, ADiveKeepsTheBallOutUnlessHisSideConcedesWithinThreeSeconds) {
    struct DiveCase {
        const char* label;
        bool homeScoresAfter;
        bool awayScoresAfter;
        int secondsBeforeTheGoal;
        bool keptOut;
    };
    for (const DiveCase c : {DiveCase{"no goal follows", false, false, 0, true},
                             DiveCase{"beaten at once", true, false, 1, false},
                             DiveCase{"the other side scores", false, true, 1, true},
                             DiveCase{"a goal long after", true, false, 4, true}}) {
        SCOPED_TRACE(c.label);
        const sim::SideStats before = observer.stats().away;
        awayKeeper->state = GoalKeeper_State::JUMP_LEFT;
        Step();
        Step(60 * c.secondsBeforeTheGoal);
        if (c.homeScoresAfter) ++referee->score_local;
        if (c.awayScoresAfter) ++referee->score_visiting;
        Step(60 * 4);  // past the outcome window
        const sim::SideStats& after = observer.stats().away;
        EXPECT_EQ(after.dives - before.dives, 1);
        EXPECT_EQ(after.divesKeptOut - before.divesKeptOut, c.keptOut ? 1 : 0);
        awayKeeper->state = GoalKeeper_State::RESTING;
        Step();
    }
}

TEST_F(ObserverTest, CountsAKeepersDiveOnlyWhenHeHeldTheBall) {
    struct Case {
        GoalKeeper_State::Value before;
        int counted;
    };
    for (const Case c : {Case{GoalKeeper_State::GET_BALL_DOWN, 1}, Case{GoalKeeper_State::UP_WITH_BALL, 1},
                         Case{GoalKeeper_State::STOLE_BALL, 0}, Case{GoalKeeper_State::RESTING, 0}}) {
        SCOPED_TRACE(KeeperStateName(c.before));
        const int before = observer.stats().divesHoldingBall;
        homeKeeper->state = c.before;
        Step();
        homeKeeper->state = GoalKeeper_State::JUMP_RIGHT;
        Step();
        EXPECT_EQ(observer.stats().divesHoldingBall - before, c.counted);
        homeKeeper->state = GoalKeeper_State::RESTING;
        Step();
    }
}

// A stretch of open play with the ball wholly off the pitch counts once, however long it lasts;
// a ball off the pitch for a restart, or there for the two frames its line may take to see it,
// does not count.
TEST_F(ObserverTest, CountsStretchesOfOpenPlayWithTheBallOffThePitch) {
    struct Case {
        const char* label;
        Vec3 at;
        InGameState::Value state;
        int frames;
        int counted;
    };
    const Case cases[] = {
        {"on the pitch", {30.0f, 0.5f, 50.0f}, InGameState::PLAYING, 30, 0},
        {"beyond the touchline in play", {40.0f, 0.5f, 0.0f}, InGameState::PLAYING, 30, 1},
        {"behind the goal line in play", {0.0f, 0.5f, -60.0f}, InGameState::PLAYING, 30, 1},
        {"for two frames", {40.0f, 0.5f, 0.0f}, InGameState::PLAYING, 2, 0},
        {"for a throw-in", {40.0f, 0.5f, 0.0f}, InGameState::SAQUE_BANDA_APUNTANDO, 30, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const int before = observer.stats().ballOffPitchInPlay;
        referee->state = c.state;
        ball->transform().SetPosition(c.at);
        Step(c.frames);
        ball->transform().SetPosition({0.0f, 0.5f, 0.0f});
        Step();
        EXPECT_EQ(observer.stats().ballOffPitchInPlay - before, c.counted);
    }
}

}  // namespace
}  // namespace touchline::testing
