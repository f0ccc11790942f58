// The keeper's catch, his hold of the ball until the throw, and the rush at a near ball.
#include <gtest/gtest.h>

#include <string>

#include "engine/animation/animation.hpp"
#include "engine/physics/rigidbody.hpp"
#include "game/common/tags.hpp"
#include "tests/game/keepers/keeper_fixture.hpp"

namespace touchline::test {
namespace {

using KS = GoalKeeper_State;

// A player walks into the ball while the keeper is in `state`.
struct HoldCase {
    const char* label;
    const char* intruder;
    KS::Value state;
    const char* clip;  // playing in that state
    bool kinematic;
    bool keeperKeepsIt;
};

class KeeperHold : public KeeperFixture, public ::testing::WithParamInterface<HoldCase> {};

TEST_P(KeeperHold, NobodyTakesTheBallOutOfHisHandsBeforeHeLetsGo) {
    const HoldCase& c = GetParam();
    // Facing the keeper, a step in front of him.
    Player_Script& p = AddPlayer("Intruder", c.intruder, kKeeperSpot + Vec3(0.0f, 0.0f, 1.1f), 180.0f);
    Frames(1);
    Selectable(p);
    p.state = Player_State::SAQUE_BANDA;  // stands still
    ball->bPassButton = true;             // a home player would tackle if he could
    keeper->state = c.state;
    if (c.clip) KeeperClips().Play(c.clip);
    ballBody->isKinematic = c.kinematic;
    hand->transform().SetLocalPosition({0.0f, 0.5f, 0.75f});  // at the intruder's shins
    PlaceBall(hand->transform().position());
    Frames(3);
    if (c.keeperKeepsIt) {
        EXPECT_EQ(ball->owner.get(), nullptr);
        EXPECT_EQ(p.state, Player_State::SAQUE_BANDA);
        EXPECT_NE(inGame->lastTouched.get(), &p.gameObject());
    } else {
        EXPECT_EQ(ball->owner.get(), &p.gameObject()) << "a thrown ball is anybody's";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, KeeperHold,
    ::testing::Values(
        HoldCase{"HomePlayerWhileHeCatches", tags::kHomePlayer, KS::GET_BALL_DOWN,
                 "portero_parada_frontal_rasa", false, true},
        HoldCase{"ComputerWhileHeCatches", tags::kAwayPlayer, KS::GET_BALL_DOWN,
                 "portero_parada_frontal_rasa", false, true},
        HoldCase{"ComputerWhileHeLifts", tags::kAwayPlayer, KS::UP_WITH_BALL, "portero_levanta_balon", false,
                 true},
        HoldCase{"HomePlayerWhileHeHolds", tags::kHomePlayer, KS::UP_WITH_BALL, nullptr, true, true},
        HoldCase{"ComputerBeforeTheRelease", tags::kAwayPlayer, KS::PASS_HAND, "portero_saque_mano_alto",
                 true, true},
        HoldCase{"ComputerAfterTheRelease", tags::kAwayPlayer, KS::PASS_HAND, "portero_saque_mano_alto",
                 false, false},
        HoldCase{"HomePlayerWhenHeRunsBack", tags::kHomePlayer, KS::GO_ORIGIN, nullptr, false, false}),
    [](const ::testing::TestParamInfo<HoldCase>& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace touchline::test
