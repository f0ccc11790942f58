// The ball's choice of the steered home player and of the opponent who chases it.
#include <gtest/gtest.h>

#include "engine/core/math.hpp"
#include "tests/game/ball/ball_fixture.hpp"

namespace touchline::testing {
namespace {

class SelectionTest : public BallFixture {};

// With 1/8 s frames the re-selection timer passes 0.5 s on the fifth frame of open play.
constexpr int kFramesToFirstSelection = 5;

TEST_F(SelectionTest, NoControlledPlayerDuringTheFirstHalfSecond) {
    Player_Script& p = AddPlayer("near", tags::kHomePlayer, {1.0f, 1.0f, 0.0f});
    AddBall();
    Frames(kFramesToFirstSelection - 1);  // exactly 0.5 s: not yet
    EXPECT_FALSE(ball->inputPlayer);
    EXPECT_EQ(p.state, Player_State::MOVE_AUTOMATIC);
    Frames(1);
    EXPECT_EQ(ball->inputPlayer.get(), &p.gameObject());
    EXPECT_EQ(ball->lastCandidatePlayer.get(), &p.gameObject());
    EXPECT_EQ(p.state, Player_State::CONTROLLING);
    EXPECT_FLOAT_EQ(ball->timeToSelectAgain, 0.0f);
}

TEST_F(SelectionTest, NearestSelectableWinsAndATieGoesToTheEarlierPlayer) {
    Player_Script& first = AddPlayer("first", tags::kHomePlayer, {-3.0f, 1.0f, 0.0f});
    Player_Script& second = AddPlayer("second", tags::kHomePlayer, {3.0f, 1.0f, 0.0f});
    Player_Script& nearest = AddPlayer("nearest", tags::kHomePlayer, {0.0f, 1.0f, 1.0f}, false);
    AddBall();
    Frames(kFramesToFirstSelection);
    EXPECT_EQ(ball->inputPlayer.get(), &first.gameObject());  // the nearest is unselectable
    EXPECT_EQ(second.state, Player_State::MOVE_AUTOMATIC);
    EXPECT_EQ(nearest.state, Player_State::MOVE_AUTOMATIC);

    nearest.temporallyUnselectable = false;
    Frames(kFramesToFirstSelection - 1);  // the choice is held between re-selections
    EXPECT_EQ(ball->inputPlayer.get(), &first.gameObject());
    Frames(1);
    EXPECT_EQ(ball->inputPlayer.get(), &nearest.gameObject());
    EXPECT_EQ(ball->lastInputPlayer.get(), &first.gameObject());
}

TEST_F(SelectionTest, EveryoneUnselectableEmptiesTheControl) {
    Player_Script& p = AddPlayer("p", tags::kHomePlayer, {2.0f, 1.0f, 5.0f});
    AddBall();
    Frames(kFramesToFirstSelection);
    ASSERT_EQ(ball->inputPlayer.get(), &p.gameObject());

    // Until the next re-selection the player stays in control, unselectable or not.
    p.temporallyUnselectable = true;
    Frames(kFramesToFirstSelection);
    ASSERT_FALSE(ball->inputPlayer);
    EXPECT_FALSE(ball->lastCandidatePlayer);

    p.state = Player_State::MOVE_AUTOMATIC;
    p.transform().SetPosition({8.0f, 1.0f, 8.0f});
    Frames(kFramesToFirstSelection);
    EXPECT_FALSE(ball->inputPlayer);
    EXPECT_EQ(p.state, Player_State::MOVE_AUTOMATIC) << "nobody is forced into control";
}

TEST_F(SelectionTest, ControlledPlayerKeepsItsOwnActions) {
    struct Case {
        Player_State::Value before;
        Player_State::Value after;
    };
    for (const Case c : {Case{Player_State::PASSING, Player_State::PASSING},
                         Case{Player_State::SHOOTING, Player_State::SHOOTING},
                         Case{Player_State::PICK_BALL, Player_State::PICK_BALL},
                         Case{Player_State::CHANGE_DIRECTION, Player_State::CHANGE_DIRECTION},
                         Case{Player_State::MOVE_AUTOMATIC, Player_State::CONTROLLING},
                         Case{Player_State::ONE_STEP_BACK, Player_State::CONTROLLING},
                         Case{Player_State::RESTING, Player_State::CONTROLLING}}) {
        SCOPED_TRACE(PlayerStateName(c.before));
        BallPitch pitch;
        Player_Script& p = pitch.AddPlayer("p", tags::kHomePlayer, {1.0f, 1.0f, 0.0f});
        pitch.AddBall();
        pitch.Frames(kFramesToFirstSelection);
        p.state = c.before;
        pitch.Frames(1);  // every frame, not only at a re-selection
        EXPECT_EQ(p.state, c.after);
    }
}

TEST_F(SelectionTest, OutsideOpenPlayNothingIsSelected) {
    Player_Script& home = AddPlayer("home", tags::kHomePlayer, {1.0f, 1.0f, 0.0f});
    Player_Script& away = AddPlayer("away", tags::kAwayPlayer, {-1.0f, 1.0f, 0.0f});
    AddBall();
    referee->state = InGameState::SAQUE_BANDA_APUNTANDO;
    home.state = Player_State::SAQUE_BANDA;
    away.state = Player_State::RESTING;
    Frames(3 * kFramesToFirstSelection);
    EXPECT_FALSE(ball->inputPlayer);
    EXPECT_FLOAT_EQ(ball->timeToSelectAgain, 0.0f);
    EXPECT_EQ(home.state, Player_State::SAQUE_BANDA);
    EXPECT_EQ(away.state, Player_State::RESTING);
}

TEST_F(SelectionTest, NearestSelectableOpponentChasesTheRestMoveAutomatically) {
    Player_Script& far = AddPlayer("far", tags::kAwayPlayer, {0.0f, 1.0f, 9.0f});
    Player_Script& nearA = AddPlayer("nearA", tags::kAwayPlayer, {0.0f, 1.0f, -4.0f});
    Player_Script& nearB = AddPlayer("nearB", tags::kAwayPlayer, {4.0f, 1.0f, 0.0f});
    Player_Script& resting = AddPlayer("resting", tags::kAwayPlayer, {0.0f, 1.0f, 1.0f}, false);
    AddBall();
    far.state = Player_State::STOLE_BALL;
    resting.state = Player_State::ONE_STEP_BACK;
    Frames(1);  // the chaser is chosen in every frame, without the home side's wait
    EXPECT_EQ(nearA.state, Player_State::STOLE_BALL);  // level with nearB, but earlier
    EXPECT_EQ(nearB.state, Player_State::MOVE_AUTOMATIC);
    EXPECT_EQ(far.state, Player_State::MOVE_AUTOMATIC);
    EXPECT_EQ(resting.state, Player_State::ONE_STEP_BACK);

    nearB.transform().SetPosition({0.0f, 1.0f, 2.0f});
    Frames(1);
    EXPECT_EQ(nearB.state, Player_State::STOLE_BALL);
    EXPECT_EQ(nearA.state, Player_State::MOVE_AUTOMATIC);
}

TEST_F(SelectionTest, WhileAnOpponentCarriesTheOpponentsAreLeftAlone) {
    Player_Script& carrier = AddPlayer("carrier", tags::kAwayPlayer, {0.0f, 1.0f, 3.0f});
    Player_Script& mate = AddPlayer("mate", tags::kAwayPlayer, {0.0f, 1.0f, 5.0f});
    AddBall();
    ball->owner = &carrier.gameObject();
    carrier.state = Player_State::OPONENT_ATTACK;
    mate.state = Player_State::GO_ORIGIN;
    Frames(2);
    EXPECT_EQ(carrier.state, Player_State::OPONENT_ATTACK);
    EXPECT_EQ(mate.state, Player_State::GO_ORIGIN);

    ball->owner = nullptr;  // loose again: the chase is elected once more
    Frames(1);
    EXPECT_EQ(carrier.state, Player_State::STOLE_BALL);
}

}  // namespace
}  // namespace touchline::testing
