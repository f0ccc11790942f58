// The pause icon and the result screen, pressed through the GUI as a player would: a press and a
// release inside the rect the repaint pass recorded.
#include <gtest/gtest.h>

#include "engine/gui/gui.hpp"
#include "engine/host/host_bridge.hpp"
#include "engine/input/input.hpp"
#include "engine/scene/scene_manager.hpp"
#include "game/frontend/menu.hpp"
#include "match_flow_fixture.hpp"

namespace touchline::testing {
namespace {

class MatchHudTest : public MatchFlowTest {
protected:
    void SetUp() override {
        world.scenes().Register(0, [this](engine::World&) { ++frontEndLoads; });
        Begin();
    }

    const engine::DrawList& drawn() { return world.gui().drawList(); }
    const engine::DrawCommand* Text(const char* text) { return drawn().FindText(text); }
    bool ResultScreenShown() { return Text("START") != nullptr; }

    // Press and release at the centre of a recorded rect, a frame each.
    void Tap(const engine::ScreenRect& r) {
        const float h = static_cast<float>(world.screen().height);
        const Vec2 at = engine::FlipY(Vec2(r.x + r.width / 2, r.y + r.height / 2), h);
        world.input().PointerDown(0, at);
        Frame();
        world.input().PointerUp(0, at);
        Frame();
    }
    void TapText(const char* text) {
        const engine::DrawCommand* c = Text(text);
        ASSERT_NE(c, nullptr) << text;
        Tap(c->rect);
    }
    void TapPauseIcon() {
        const engine::DrawCommand* icon = drawn().FindTexture(referee->pause);
        ASSERT_NE(icon, nullptr);
        Tap(icon->rect);
    }

    const std::vector<std::string>& hostCalls() {
        return dynamic_cast<engine::DesktopHost&>(world.host()).calls();
    }

    int frontEndLoads = 0;
};

struct ThresholdCase {
    int halt;
    bool shown;
};

class ResultThresholdTest : public MatchHudTest, public ::testing::WithParamInterface<ThresholdCase> {};

TEST_P(ResultThresholdTest, ShownFrom150) {
    Goal_Script::statefalg = GetParam().halt;
    Frame();
    EXPECT_EQ(ResultScreenShown(), GetParam().shown);
    EXPECT_EQ(Text("QUIT") != nullptr, GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Cases, ResultThresholdTest,
                         ::testing::Values(ThresholdCase{0, false}, ThresholdCase{1, false},
                                           ThresholdCase{149, false}, ThresholdCase{150, true},
                                           ThresholdCase{1000, true}));

struct TitleCase {
    const char* name;
    int pauseflag;
    int local;
    int visiting;
    const char* title;
};

class ResultTitleTest : public MatchHudTest, public ::testing::WithParamInterface<TitleCase> {};

TEST_P(ResultTitleTest, ShowsTheOutcomeAndTheScore) {
    const TitleCase& c = GetParam();
    referee->pauseflag = c.pauseflag;
    referee->score_local = c.local;
    referee->score_visiting = c.visiting;
    Goal_Script::statefalg = 150;
    Frame();
    const engine::DrawCommand* title = Text(c.title);
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->fontSize, 60);
    EXPECT_EQ(title->textColor, Vec4(0, 0, 0, 1));
    for (const char* other : {"WIN", "LOSE", "TIE", "PAUSE"}) {
        if (std::string(other) != c.title) {
            EXPECT_EQ(Text(other), nullptr) << other;
        }
    }
    const engine::DrawCommand* local = Text(std::to_string(c.local).c_str());
    ASSERT_NE(local, nullptr);
    EXPECT_EQ(local->rect, (engine::ScreenRect{400 - 150 - 20, 300, 40, 40}));
    EXPECT_EQ(local->fontSize, 40);
    ASSERT_NE(Text(std::to_string(c.visiting).c_str()), nullptr);
    EXPECT_NE(Text("LOCAL"), nullptr);
    EXPECT_NE(Text("VISITING"), nullptr);
    EXPECT_NE(Text(":"), nullptr);
    EXPECT_EQ(Text("START")->textColor, Vec4(1, 1, 1, 1));
}

INSTANTIATE_TEST_SUITE_P(Cases, ResultTitleTest,
                         ::testing::Values(TitleCase{"Win", 0, 2, 1, "WIN"},
                                           TitleCase{"Lose", 0, 0, 3, "LOSE"},
                                           TitleCase{"NilNil", 0, 0, 0, "TIE"},
                                           TitleCase{"Tie", 0, 2, 2, "TIE"},
                                           TitleCase{"Paused", 1, 2, 1, "PAUSE"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Everything on the result screen scales with the screen, as laid out for 600 pixels, so that
// the texts keep inside the panel on a small window and stay readable on a large one.
TEST_F(MatchHudTest, LayoutScalesThePanelWithItsTextsAndButtons) {
    Camera_Script::scals = 2.0f;
    Goal_Script::statefalg = 150;
    Frame();
    const engine::DrawCommand* panel = drawn().FindTexture(referee->bai);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->rect, (engine::ScreenRect{400 - 2 * 312.0f, 300 - 2 * 180.0f, 2 * 624.0f, 2 * 360.0f}));
    const engine::DrawCommand* cup = drawn().FindTexture(referee->cups);
    ASSERT_NE(cup, nullptr);
    // Centred on the panel's corner at 0.8 of its own size, scaled.
    EXPECT_FLOAT_EQ(cup->rect.width, 2 * 100 * 0.8f);
    EXPECT_FLOAT_EQ(cup->rect.x + cup->rect.width / 2, panel->rect.x);
    EXPECT_FLOAT_EQ(cup->rect.y + cup->rect.height / 2, panel->rect.y);
    EXPECT_EQ(Text("START")->rect,
              (engine::ScreenRect{400 - 2 * 200.0f, 300 + 2 * 60.0f, 2 * 150.0f, 2 * 70.0f}));
    EXPECT_EQ(Text("QUIT")->rect,
              (engine::ScreenRect{400 + 2 * 50.0f, 300 + 2 * 60.0f, 2 * 150.0f, 2 * 70.0f}));
    EXPECT_EQ(Text("VISITING")->rect,
              (engine::ScreenRect{400 + 2 * 130.0f, 300 - 2 * 60.0f, 2 * 40.0f, 2 * 40.0f}));
    EXPECT_EQ(Text("TIE")->fontSize, 2 * 60);
    EXPECT_EQ(Text("VISITING")->fontSize, 2 * 40);
    EXPECT_EQ(Text("Esc")->fontSize, 2 * 18);
    // The icon shows while the match is in play.
    Goal_Script::statefalg = 0;
    Frame();
    const engine::DrawCommand* icon = drawn().FindTexture(referee->pause);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->rect, (engine::ScreenRect{800 - 2 * 64.0f - 20, 20, 2 * 64.0f, 2 * 48.0f}));
}

TEST_F(MatchHudTest, PauseIconPausesAndTheScreenSaysSo) {
    Frame();
    EXPECT_FALSE(ResultScreenShown());
    TapPauseIcon();
    EXPECT_EQ(referee->pauseflag, 1);
    EXPECT_EQ(Goal_Script::statefalg, 150);
    EXPECT_NE(Text("PAUSE"), nullptr);
    EXPECT_EQ(drawn().FindTexture(referee->pause), nullptr);  // no icon while paused
}

// A gamepad's Start button arrives as the key P.
TEST_F(MatchHudTest, StartOnAGamepadPausesLikeTheIcon) {
    Frame();
    world.input().KeyDown(engine::KeyCode::P);
    Frame();
    world.input().KeyUp(engine::KeyCode::P);
    Frame();
    EXPECT_EQ(referee->pauseflag, 1);
    EXPECT_EQ(Goal_Script::statefalg, 150);
    EXPECT_NE(Text("PAUSE"), nullptr);
}

TEST_F(MatchHudTest, AtFullTimeThePauseIconAndPDoNothing) {
    // The icon's place, taken while play is on.
    Frame();
    const engine::DrawCommand* icon = drawn().FindTexture(referee->pause);
    ASSERT_NE(icon, nullptr);
    const engine::ScreenRect where = icon->rect;
    for (const int halt : {1, 149, 400}) {
        SCOPED_TRACE(halt);
        Goal_Script::statefalg = halt;
        referee->score_local = 1;
        Frame();
        EXPECT_EQ(drawn().FindTexture(referee->pause), nullptr);
        Tap(where);
        world.input().KeyDown(engine::KeyCode::P);
        Frame();
        world.input().KeyUp(engine::KeyCode::P);
        Frame();
        EXPECT_EQ(referee->pauseflag, 0);
        EXPECT_EQ(Text("PAUSE"), nullptr);
        EXPECT_GE(Goal_Script::statefalg, halt);
    }
}

// The keyboard's way through the screens: a key down for one frame.
struct ScreenKeyCase {
    const char* name;
    bool paused;  // else the full-time result
    engine::KeyCode key;
    bool resumes;  // START
    bool quits;    // QUIT
};

class ScreenKeyTest : public MatchHudTest, public ::testing::WithParamInterface<ScreenKeyCase> {};

TEST_P(ScreenKeyTest, WorksTheButtons) {
    const ScreenKeyCase& c = GetParam();
    referee->pauseflag = c.paused ? 1 : 0;
    Goal_Script::statefalg = 300;
    Sphere::times = c.paused ? 100 : 0;
    referee->score_local = 2;
    Frame();
    ASSERT_TRUE(ResultScreenShown());
    world.input().KeyDown(c.key);
    Frame();
    world.input().KeyUp(c.key);
    EXPECT_EQ(Goal_Script::statefalg == 0, c.resumes || c.quits);
    EXPECT_EQ(frontEndLoads, c.quits ? 1 : 0);
    if (c.quits) return;  // the match scene is gone
    if (c.resumes) {
        EXPECT_EQ(referee->score_local, c.paused ? 2 : 0);
    }
    Frame();
    EXPECT_EQ(ResultScreenShown(), !c.resumes);
}

using engine::KeyCode;
INSTANTIATE_TEST_SUITE_P(
    Cases, ScreenKeyTest,
    ::testing::Values(ScreenKeyCase{"PResumesAPause", true, KeyCode::P, true, false},
                      ScreenKeyCase{"EnterResumesAPause", true, KeyCode::Return, true, false},
                      ScreenKeyCase{"SpaceResumesAPause", true, KeyCode::Space, true, false},
                      ScreenKeyCase{"EscapeQuitsFromAPause", true, KeyCode::Escape, false, true},
                      ScreenKeyCase{"EnterPlaysAgain", false, KeyCode::Return, true, false},
                      ScreenKeyCase{"EscapeQuitsAtFullTime", false, KeyCode::Escape, false, true},
                      ScreenKeyCase{"SpaceNotAtFullTime", false, KeyCode::Space, false, false},
                      ScreenKeyCase{"PNotAtFullTime", false, KeyCode::P, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MatchHudTest, ThePauseKeyPausesOnceNotOnAndOffInOneFrame) {
    Frame();
    world.input().KeyDown(engine::KeyCode::P);
    Frame();
    EXPECT_EQ(referee->pauseflag, 1);
    world.input().KeyUp(engine::KeyCode::P);
    Frame();
    world.input().KeyDown(engine::KeyCode::P);
    Frame();
    EXPECT_EQ(referee->pauseflag, 0);
    EXPECT_EQ(Goal_Script::statefalg, 0);
}

TEST_F(MatchHudTest, LeavingTheAppPausesAndComingBackStaysPaused) {
    Frame();
    world.input().LoseFocus();
    Frame();
    EXPECT_EQ(referee->pauseflag, 1);
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_EQ(referee->pauseflag, 1);
    EXPECT_NE(Text("PAUSE"), nullptr);
    // At full time there is nothing to pause.
    referee->pauseflag = 0;
    Goal_Script::statefalg = 400;
    world.input().LoseFocus();
    Frame();
    EXPECT_EQ(referee->pauseflag, 0);
}

TEST_F(MatchHudTest, TheButtonsShowTheirKeys) {
    referee->pauseflag = 1;
    Goal_Script::statefalg = 150;
    Frame();
    const engine::DrawCommand* start = Text("START");
    const engine::DrawCommand* startKeys = Text("Enter / P");
    const engine::DrawCommand* quitKeys = Text("Esc");
    ASSERT_NE(start, nullptr);
    ASSERT_NE(startKeys, nullptr);
    ASSERT_NE(quitKeys, nullptr);
    // Inside the START button.
    EXPECT_GE(startKeys->rect.y, start->rect.y);
    EXPECT_LE(startKeys->rect.y + startKeys->rect.height, start->rect.y + start->rect.height);
    // The labels hang from the buttons' top edge, so a 40-pixel label ends above the hint, and
    // shrink to stay on the buttons' art.
    for (const char* label : {"START", "QUIT"}) {
        SCOPED_TRACE(label);
        EXPECT_EQ(Text(label)->alignment, engine::TextAnchor::UpperCenter);
        EXPECT_TRUE(Text(label)->shrinkToFit);
    }
    EXPECT_EQ(startKeys->alignment, engine::TextAnchor::MiddleCenter);
}

TEST_F(MatchHudTest, StartAfterAPauseResumesWithScoreAndClockKept) {
    Sphere::times = 123;
    referee->score_local = 2;
    referee->score_visiting = 1;
    referee->state = InGameState::CORNER_APUNTANDO;
    referee->timeToChangeState = 5.0f;  // keep the referee from staging anything
    ballBody->isKinematic = true;
    Frame();
    TapPauseIcon();
    TapText("START");
    EXPECT_EQ(Goal_Script::statefalg, 0);
    EXPECT_EQ(referee->pauseflag, 0);
    EXPECT_EQ(referee->score_local, 2);
    EXPECT_EQ(referee->score_visiting, 1);
    EXPECT_EQ(Sphere::times, 123);
    EXPECT_EQ(referee->state, InGameState::CORNER_APUNTANDO);
    EXPECT_FALSE(ballBody->isKinematic);
    EXPECT_FALSE(ResultScreenShown());
}

TEST_F(MatchHudTest, StartAfterFullTimePlaysAgainFromAKickOff) {
    Menu::timerate = 0.5f;
    Sphere::times = 0;
    referee->score_local = 3;
    referee->score_visiting = 4;
    referee->timeToChangeState = 5.0f;  // the kick-off itself waits for the hold
    Goal_Script::statefalg = 200;
    Frame();
    TapText("START");
    EXPECT_EQ(Goal_Script::statefalg, 0);
    EXPECT_EQ(referee->score_local, 0);
    EXPECT_EQ(referee->score_visiting, 0);
    EXPECT_EQ(Sphere::times, 400);
    EXPECT_EQ(referee->state, InGameState::KICK_OFF);
}

TEST_F(MatchHudTest, QuitGoesBackToTheMenuThroughAnAdvert) {
    Menu::timerate = 0.25f;
    Menu::positon = 5;
    Sphere::times = 0;
    Goal_Script::statefalg = 300;
    Frame();
    TapText("QUIT");
    EXPECT_EQ(Menu::positon, 0);
    EXPECT_EQ(Menu::flag, 1);
    EXPECT_EQ(Goal_Script::statefalg, 0);
    EXPECT_EQ(Sphere::times, 350);
    ASSERT_EQ(hostCalls().size(), 1u);
    EXPECT_EQ(hostCalls()[0], "callAD");
    EXPECT_EQ(frontEndLoads, 1);
}

// A phone's back gesture is easily made by accident: in play it pauses, and only the second press,
// on the pause screen, leaves the match as QUIT does.
TEST_F(MatchHudTest, TheBackKeyInPlayPausesAndASecondPressLeaves) {
    Menu::positon = 5;
    Menu::flag = 2;
    Frame();
    world.input().KeyDown(engine::KeyCode::Escape);
    Frame();
    world.input().KeyUp(engine::KeyCode::Escape);
    Frame();
    EXPECT_EQ(referee->pauseflag, 1);
    EXPECT_EQ(Goal_Script::statefalg, Goal_Script::kResultScreenFrom);
    EXPECT_NE(Text("PAUSE"), nullptr);
    EXPECT_EQ(frontEndLoads, 0);
    EXPECT_TRUE(hostCalls().empty());
    EXPECT_EQ(Menu::positon, 5);

    world.input().KeyDown(engine::KeyCode::Escape);
    Frame();
    EXPECT_EQ(frontEndLoads, 1);
    EXPECT_EQ(Menu::positon, 0);
    EXPECT_EQ(Menu::flag, 1);
    EXPECT_EQ(Goal_Script::statefalg, 0);
    ASSERT_EQ(hostCalls().size(), 1u);
    EXPECT_EQ(hostCalls()[0], "callAD");
}

TEST_F(MatchHudTest, APressThatSlidesOffTheButtonDoesNothing) {
    Goal_Script::statefalg = 300;
    Frame();
    const engine::ScreenRect start = Text("START")->rect;
    const float h = static_cast<float>(world.screen().height);
    world.input().PointerDown(0, engine::FlipY(Vec2(start.x + 5, start.y + 5), h));
    Frame();
    world.input().PointerUp(0, engine::FlipY(Vec2(start.x - 50, start.y + 5), h));
    Frame();
    EXPECT_EQ(Goal_Script::statefalg, 300);
    EXPECT_TRUE(ResultScreenShown());
    EXPECT_EQ(referee->state, InGameState::PLAYING);
}

}  // namespace
}  // namespace touchline::testing
