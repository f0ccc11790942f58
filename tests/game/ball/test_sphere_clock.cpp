// The match clock and the score bar that the ball draws in its GUI pass.
#include <gtest/gtest.h>

#include <string>

#include "engine/gui/gui.hpp"
#include "tests/game/ball/ball_fixture.hpp"

namespace touchline::testing {
namespace {

class ClockTest : public BallFixture {
protected:
    // Each frame makes two GUI passes (layout and repaint), and the clock counts passes.
    void Passes(int n) {
        ASSERT_EQ(n % 2, 0);
        Frames(n / 2);
    }
    const engine::DrawCommand* BarText() const { return world.gui().drawList().FindText(BarLabel()); }
    std::string BarLabel() const {
        return Sphere::ClockText(Sphere::times) + " / " + std::to_string(referee->score_local) + ":" +
               std::to_string(referee->score_visiting);
    }
};

TEST_F(ClockTest, ClockTextHasTwoDigitsEachSide) {
    struct Case {
        int seconds;
        const char* text;
    };
    for (const Case c : {Case{600, "10:00"}, Case{599, "09:59"}, Case{65, "01:05"}, Case{300, "05:00"},
                         Case{9, "00:09"}, Case{0, "00:00"}}) {
        EXPECT_EQ(Sphere::ClockText(c.seconds), c.text) << c.seconds;
    }
}

TEST_F(ClockTest, BarShowsTimeAndScoreAtTheTopCentre) {
    AddBall();
    referee->score_local = 2;
    referee->score_visiting = 1;
    world.screen() = {1280, 720};
    Camera_Script::scals = 1.5f;
    Frames(1);
    const engine::DrawCommand* text = world.gui().drawList().FindText("05:00 / 2:1");
    ASSERT_NE(text, nullptr);
    // The text scales with the bar, shrinks to fit, and keeps off the bar's rounded ends.
    EXPECT_EQ(text->fontSize, 60);
    EXPECT_TRUE(text->shrinkToFit);
    EXPECT_EQ(text->alignment, engine::TextAnchor::MiddleCenter);
    const engine::ScreenRect expected{640.0f - 1.5f * 180.0f * 0.8f, 1.5f * 20.0f * 0.8f,
                                      1.5f * 360.0f * 0.8f, 1.5f * 50.0f * 0.8f};
    const engine::DrawCommand* bar = world.gui().drawList().FindTexture(ball->score);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->rect, expected);
    EXPECT_FLOAT_EQ(text->rect.x, expected.x + expected.height / 2);
    EXPECT_FLOAT_EQ(text->rect.xMax(), expected.xMax() - expected.height / 2);
    EXPECT_FLOAT_EQ(text->rect.y, expected.y);
    EXPECT_FLOAT_EQ(text->rect.height, expected.height);
}

TEST_F(ClockTest, OneClockSecondEverySixtyOnePasses) {
    AddBall();
    Passes(60);
    EXPECT_EQ(Sphere::times, 300);
    Passes(2);  // the 61st pass wraps the counter
    EXPECT_EQ(Sphere::times, 299);
    EXPECT_EQ(ball->flag, 1);
    Passes(60);  // passes 63..122: the 122nd wraps again
    EXPECT_EQ(Sphere::times, 298);
}

TEST_F(ClockTest, RunningOutEndsTheMatchOnTheNextPass) {
    AddBall();
    Frames(1);
    Sphere::times = 1;
    ball->flag = 59;
    Frames(1);  // pass 60, then the wrap: 1 -> 0 after drawing "00:01"
    EXPECT_EQ(Sphere::times, 0);
    EXPECT_EQ(Goal_Script::statefalg, 0);
    EXPECT_NE(world.gui().drawList().FindText("00:01 / 0:0"), nullptr);

    Frames(1);  // the layout pass ends the match, the repaint draws nothing
    EXPECT_EQ(Goal_Script::statefalg, 1);
    EXPECT_EQ(BarText(), nullptr);
    Frames(3);
    EXPECT_EQ(Sphere::times, 0);
    EXPECT_EQ(Goal_Script::statefalg, 1);  // raised once; counting it up is the goals' business
}

TEST_F(ClockTest, ZeroOrLessAtAnyTimeEndsTheMatch) {
    for (const int start : {0, -4}) {
        SCOPED_TRACE(start);
        ResetProcessStatics();
        BallPitch pitch;
        pitch.AddBall();
        pitch.Frames(1);
        Sphere::times = start;
        pitch.Frames(1);
        EXPECT_EQ(Goal_Script::statefalg, 1);
        EXPECT_EQ(Sphere::times, start);
    }
}

TEST_F(ClockTest, HaltedMatchHidesTheBarAndStopsTheClockButNotTheCounter) {
    AddBall();
    Frames(1);
    Goal_Script::statefalg = 150;  // paused
    const int counterBefore = ball->flag;
    Passes(122);
    EXPECT_EQ(Sphere::times, 300);
    EXPECT_EQ(BarText(), nullptr);
    EXPECT_EQ(ball->flag, (counterBefore + 122) % Sphere::kClockPassWrap);

    // Resumed with the counter near its wrap, the first step comes early.
    Goal_Script::statefalg = 0;
    ball->flag = 58;
    Passes(2);
    EXPECT_EQ(Sphere::times, 300);
    Passes(2);
    EXPECT_EQ(Sphere::times, 299);
    EXPECT_NE(BarText(), nullptr);
}

}  // namespace
}  // namespace touchline::testing
