// Ball contact: pick-ups, tackles, the unselectable pass-through, the turn with the ball, and the
// head that follows the ball.
#include <gtest/gtest.h>

#include <string>

#include "engine/animation/animation.hpp"
#include "engine/log/log.hpp"
#include "engine/physics/collider.hpp"
#include "game/common/tags.hpp"
#include "tests/game/players/player_fixture.hpp"

namespace touchline::testing {
namespace {

constexpr const char* kTackleLine = "regate ganado por jugador de ENTRADA ";

class PlayerContact : public PlayerFixture {
protected:
    // Frames until the ball has had a physics step or two against whatever it touches.
    void Touch() { Frames(3); }
    bool Plays(Player_Script& p, const char* clip) {
        return p.gameObject().GetComponent<engine::Animation>()->IsPlaying(clip);
    }
    // A steered home player who has run `frames` frames up the pitch with the ball.
    Player_Script& Dribbler(int frames) {
        Player_Script& p = AddPlayer("Dribbler", tags::kHomePlayer, {0, 0.25f, 0});
        Frames(1);
        ball->inputPlayer = &p.gameObject();
        ball->owner = &p.gameObject();
        p.state = Player_State::CONTROLLING;
        ball->fVertical = 1.0f;
        Frames(frames);
        return p;
    }
};

struct TackleCase {
    const char* label;
    const char* tackler;
    bool passButton;
    bool wins;
};

class Tackle : public PlayerContact, public ::testing::WithParamInterface<TackleCase> {};

TEST_P(Tackle, TacklerTakesTheBallOnlyWhenItMay) {
    const TackleCase& c = GetParam();
    const bool homeTackles = std::string(c.tackler) == tags::kHomePlayer;
    Player_Script& tackler = AddPlayer("Tackler", c.tackler, {0, 0.25f, 0});
    Player_Script& carrier =
        AddPlayer("Carrier", homeTackles ? tags::kAwayPlayer : tags::kHomePlayer, {20, 0.25f, 0});
    tackler.Strong = 0.1f;  // strength only shows in the log: the tackler always wins
    carrier.Strong = 5.0f;
    Frames(1);
    Selectable(tackler);
    tackler.state = Player_State::SAQUE_BANDA;
    carrier.state = Player_State::SAQUE_BANDA;
    ball->owner = &carrier.gameObject();
    ball->bPassButton = c.passButton;
    PlaceBall(AtFeet(tackler));
    // The frame of the tackle: later frames run the players' own steps on top of it.
    for (int i = 0; i < 3 && ball->owner.get() != &tackler.gameObject(); ++i) Frames(1);

    EXPECT_EQ(referee->lastTouched.get(), &tackler.gameObject()) << "any touch counts as the last one";
    if (c.wins) {
        EXPECT_EQ(ball->owner.get(), &tackler.gameObject());
        EXPECT_EQ(tackler.state, Player_State::PICK_BALL);
        EXPECT_TRUE(Plays(tackler, "entrada"));
        // Without its walk-back clip the loser steps back for one frame only.
        EXPECT_EQ(carrier.state, Player_State::MOVE_AUTOMATIC);
        EXPECT_TRUE(carrier.temporallyUnselectable);
        EXPECT_GT(carrier.timeToBeSelectable, 1.9f);
        EXPECT_TRUE(world.log().Contains(kTackleLine));
        EXPECT_TRUE(world.log().Contains(" vs 5."));
        EXPECT_EQ(TouchSounds(), 1) << "the lunge's own touches stay quiet";
    } else {
        EXPECT_EQ(ball->owner.get(), &carrier.gameObject());
        EXPECT_EQ(tackler.state, Player_State::SAQUE_BANDA);
        EXPECT_EQ(carrier.state, Player_State::SAQUE_BANDA);
        EXPECT_FALSE(world.log().Contains(kTackleLine));
        EXPECT_EQ(TouchSounds(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Tackle,
    ::testing::Values(TackleCase{"HomeWithoutPassButtonDoesNothing", tags::kHomePlayer, false, false},
                      TackleCase{"HomeWithPassButtonWins", tags::kHomePlayer, true, true},
                      TackleCase{"ComputerAlwaysWins", tags::kAwayPlayer, false, true}),
    [](const ::testing::TestParamInfo<TackleCase>& info) { return std::string(info.param.label); });

TEST_F(PlayerContact, LungeEndsInAttackForTheComputerAndInPositioningAtHome) {
    Player_Script& away = AddPlayer("AwayTackler", tags::kAwayPlayer, {0, 0.25f, 0});
    Player_Script& home = AddPlayer("HomeTackler", tags::kHomePlayer, {10, 0.25f, 0});
    Frames(1);
    for (Player_Script* p : {&away, &home}) {
        p->state = Player_State::PICK_BALL;
        p->gameObject().GetComponent<engine::Animation>()->Play("entrada");
    }
    const Vec3 start = home.transform().position();
    Frames(1);
    EXPECT_NEAR(engine::Distance(start, home.transform().position()), 5.0f * kDt, 1e-4f)
        << "lunge at 5, unscaled";
    Frames(45);  // "entrada" lasts 0.8 s at speed 1.2
    EXPECT_EQ(away.state, Player_State::OPONENT_ATTACK);
    EXPECT_EQ(home.state, Player_State::MOVE_AUTOMATIC);
}

struct PickUpCase {
    const char* label;
    const char* tag;
    Player_State::Value before;
    Player_State::Value after;
    bool sound;
};

class PickUp : public PlayerContact, public ::testing::WithParamInterface<PickUpCase> {};

TEST_P(PickUp, FreeBallBecomesThePlayers) {
    const PickUpCase& c = GetParam();
    Player_Script& p = AddPlayer("Picker", c.tag, {0, 0.25f, 0});
    Frames(1);
    Selectable(p);
    p.state = c.before;
    ball->inputPlayer = &p.gameObject();  // a home player in CONTROLLING is the steered one
    PlaceBall(AtFeet(p));
    for (int i = 0; i < 30 && !ball->owner; ++i) Frames(1);

    EXPECT_EQ(ball->owner.get(), &p.gameObject());
    EXPECT_EQ(p.state, c.after);
    EXPECT_EQ(TouchSounds() > 0, c.sound);
    EXPECT_EQ(referee->lastTouched.get(), &p.gameObject());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PickUp,
    ::testing::Values(PickUpCase{"HomeKeepsItsState", tags::kHomePlayer, Player_State::RESTING,
                                 Player_State::RESTING, true},
                      PickUpCase{"ComputerStartsAttacking", tags::kAwayPlayer, Player_State::SAQUE_BANDA,
                                 Player_State::OPONENT_ATTACK, true},
                      PickUpCase{"SteeredPlayerStaysQuiet", tags::kHomePlayer, Player_State::CONTROLLING,
                                 Player_State::CONTROLLING, false},
                      // Far from the goal and alone, so it neither shoots nor passes.
                      PickUpCase{"ComputerCarrierStaysQuiet", tags::kAwayPlayer, Player_State::OPONENT_ATTACK,
                                 Player_State::OPONENT_ATTACK, false}),
    [](const ::testing::TestParamInfo<PickUpCase>& info) { return std::string(info.param.label); });

TEST_F(PlayerContact, PickUpStraightensTheBall) {
    Player_Script& p = AddPlayer("Picker", tags::kHomePlayer, {0, 0.25f, 0});
    Frames(1);
    Selectable(p);
    p.state = Player_State::SAQUE_BANDA;
    PlaceBall(AtFeet(p));
    ballBody->SetRotation(engine::AngleAxis(40.0f, engine::kRight));
    for (int i = 0; i < 30 && !ball->owner; ++i) Frames(1);
    ASSERT_TRUE(ball->owner);
    EXPECT_LT(engine::Angle(ballObject->transform().rotation(), Quat(1, 0, 0, 0)), 1.0f);
}

TEST_F(PlayerContact, TeammateTakesOverABallOfItsOwnSide) {
    Player_Script& carrier = AddPlayer("Carrier", tags::kAwayPlayer, {20, 0.25f, 0});
    Player_Script& mate = AddPlayer("Mate", tags::kAwayPlayer, {0, 0.25f, 0});
    Frames(1);
    Selectable(mate);
    carrier.state = mate.state = Player_State::SAQUE_BANDA;
    ball->owner = &carrier.gameObject();
    PlaceBall(AtFeet(mate));
    Touch();
    EXPECT_EQ(ball->owner.get(), &mate.gameObject());
    EXPECT_EQ(mate.state, Player_State::OPONENT_ATTACK);
    EXPECT_EQ(carrier.state, Player_State::SAQUE_BANDA) << "no tackle between teammates";
}

TEST_F(PlayerContact, UnselectablePlayerPassesThroughTheBall) {
    for (const char* tag : {tags::kHomePlayer, tags::kAwayPlayer}) {
        Player_Script& p = AddPlayer("Ghost", tag, {0, 0.25f, 0});
        Frames(1);
        p.timeToBeSelectable = 2.0f;
        p.state = Player_State::SAQUE_BANDA;
        ball->bPassButton = true;
        PlaceBall(AtFeet(p));
        Touch();
        EXPECT_FALSE(ball->owner) << tag;
        EXPECT_FALSE(referee->lastTouched) << tag;
        EXPECT_EQ(TouchSounds(), 0) << tag;
        EXPECT_EQ(p.state, Player_State::SAQUE_BANDA) << tag;
        world.Destroy(p.gameObject());
        Frames(1);
    }
}

// The human reverses the stick while carrying: the ball is pushed along the new way, the player
// turns on the spot without a body, and comes back steerable facing the new way.
TEST_F(PlayerContact, ReversingWithTheBallLosesItAndTurnsThePlayer) {
    Player_Script& p = Dribbler(10);
    ASSERT_EQ(p.state, Player_State::CONTROLLING);
    ASSERT_GT(p.transform().position().z, 0.3f);

    ball->fVertical = -1.0f;
    PlaceBall(p.transform().position() + Vec3(0, 0.5f, 1.0f));
    Frames(1);
    EXPECT_EQ(p.state, Player_State::CHANGE_DIRECTION);
    EXPECT_FALSE(ball->owner);
    EXPECT_FALSE(p.gameObject().GetComponent<engine::CapsuleCollider>()->enabled());
    EXPECT_GT(p.transform().forward().z, 0.99f) << "it faces back along its run while turning";
    Frames(2);  // the push lands with the next physics step
    EXPECT_LT(ballBody->velocity().z, -10.0f) << "the ball goes the new way";

    Frames(40);  // "cambio_sentido" lasts 0.6 s at speed 1.3
    EXPECT_TRUE(p.gameObject().GetComponent<engine::CapsuleCollider>()->enabled());
    EXPECT_LT(p.transform().forward().z, -0.99f);
    EXPECT_NE(p.state, Player_State::CHANGE_DIRECTION);
}

TEST_F(PlayerContact, RestartDuringTheTurnGivesTheBodyBack) {
    Player_Script& p = Dribbler(5);
    ball->fVertical = -1.0f;
    Frames(1);
    ASSERT_EQ(p.state, Player_State::CHANGE_DIRECTION);

    p.state = Player_State::RESTING;  // a throw-in is set up mid-turn
    Frames(1);
    EXPECT_TRUE(p.gameObject().GetComponent<engine::CapsuleCollider>()->enabled());
}

TEST_F(PlayerContact, HeadFollowsABallInFrontOnly) {
    Player_Script& p = AddPlayer("Watcher", tags::kHomePlayer, {0, 0.25f, 0});
    engine::Transform& head = p.headTransform->transform();
    Frames(1);
    p.state = Player_State::SAQUE_BANDA;

    PlaceBall({0.0f, 0.3f, -10.0f});
    head.SetRotation(Quat(1, 0, 0, 0));
    Frames(1);
    EXPECT_LT(engine::Angle(head.rotation(), Quat(1, 0, 0, 0)), 1e-3f)
        << "a ball behind leaves the head alone";

    PlaceBall({6.0f, 0.3f, 8.0f});
    Frames(1);
    const Vec3 look =
        engine::Normalized(ballObject->transform().position() + Vec3(0, 1, 0) - head.position());
    EXPECT_NEAR(glm::dot(head.forward(), look), 1.0f, 1e-3f);
    EXPECT_NEAR(head.eulerAngles().z, 270.0f, 0.1f) << "the roll is held at -90";
}

}  // namespace
}  // namespace touchline::testing
