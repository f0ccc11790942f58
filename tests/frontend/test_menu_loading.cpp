// START on the formation page: one advert, one background load, the bar counting to 100 at most
// one percent a frame, and the match replacing the menu; then the way back after the match.
#include <gtest/gtest.h>

#include <vector>

#include "content/scenes.hpp"
#include "engine/scene/scene_manager.hpp"
#include "game/match/goal_script.hpp"
#include "tests/support/menu_test_context.hpp"

namespace touchline::testing {
namespace {

class MenuLoading : public ::testing::Test {
protected:
    // The formation page, START pressed: the click acts in the second frame.
    void PressStart() {
        Menu::flag = 1;
        ctx.Frames(1);
        ctx.Click(ctx.rects().forward);
    }
    // The bar's value, frame by frame, until the scene changes or `limit` frames have run.
    std::vector<int> RunToTheMatch(int limit) {
        std::vector<int> bar;
        for (int i = 0; i < limit && ctx.activeScene() == content::kFrontEndScene; ++i) {
            bar.push_back(ctx.menu()->progr);
            ctx.Frames(1);
        }
        return bar;
    }
    MenuTestContext ctx;
};

// Each value one more than the one before, or the same; never a jump.
void ExpectSteps(const std::vector<int>& bar) {
    for (std::size_t i = 1; i < bar.size(); ++i) {
        ASSERT_LE(bar[i] - bar[i - 1], 1) << "frame " << i;
        ASSERT_GE(bar[i], bar[i - 1]) << "frame " << i;
    }
}

TEST_F(MenuLoading, StartCallsTheAdvertAndTheBarCountsToAHundredBeforeTheMatchReplacesTheMenu) {
    PressStart();
    EXPECT_EQ(Menu::flag, 2);
    EXPECT_EQ(ctx.hostCalls("callAD"), 1);
    EXPECT_EQ(ctx.menu()->pressonce, 1);
    const std::vector<int> bar = RunToTheMatch(400);
    ASSERT_EQ(ctx.activeScene(), content::kMatchScene);
    ExpectSteps(bar);
    EXPECT_EQ(bar.back(), 100);
    EXPECT_GE(bar.size(), 100u) << "the match comes 100 frames after START at the soonest";
    EXPECT_LE(bar.size(), 110u) << "a quick load is not held up";
}

TEST_F(MenuLoading, TheBarShowsFromItsFirstStepAtTheBottomOfTheScreen) {
    ctx.world().scenes().HoldProgressAt(0.3f);
    PressStart();
    Menu& menu = *ctx.menu();
    EXPECT_FALSE(menu.Sliderload->activeSelf());
    while (menu.progr == 0) ctx.Frames(1);
    ctx.Frames(1);
    EXPECT_TRUE(menu.Sliderload->activeSelf());
    EXPECT_NEAR(menu.loading->value(), 0.02f, 1e-5f) << "the first step shows 1 percent and a bit";
    ctx.Frames(60);
    EXPECT_NEAR(menu.loading->value(), 0.31f, 1e-5f);
    const engine::ScreenRect bar = menu.loading->rect;
    EXPECT_NEAR(bar.y + bar.height / 2.0f, 720.0f - 60.0f, 0.5f) << "60 pixels above the bottom edge";
    EXPECT_NEAR(bar.x + bar.width / 2.0f, 640.0f, 0.5f);
}

TEST_F(MenuLoading, ALoadThatStallsAtFortyFiveHoldsTheBarAtFortyFive) {
    ctx.world().scenes().HoldProgressAt(0.45f);
    PressStart();
    std::vector<int> bar = RunToTheMatch(200);
    ASSERT_EQ(ctx.activeScene(), content::kFrontEndScene);
    ExpectSteps(bar);
    EXPECT_EQ(bar.back(), 45);
    EXPECT_EQ(bar[bar.size() - 50], 45) << "it got there and stayed";

    ctx.world().scenes().ReleaseProgress();
    const std::vector<int> rest = RunToTheMatch(200);
    EXPECT_EQ(ctx.activeScene(), content::kMatchScene);
    ExpectSteps(rest);
    EXPECT_GE(rest.size(), 55u) << "the last 55 percent one frame each";
}

TEST_F(MenuLoading, StartAgainAfterBackingOutStartsNoSecondLoadOrAdvert) {
    PressStart();
    ctx.Click(ctx.rects().forward);  // START again while loading
    ctx.PressKey(engine::KeyCode::Escape);
    ASSERT_EQ(Menu::flag, 1);
    ctx.Click(ctx.rects().forward);
    EXPECT_EQ(Menu::flag, 2);
    EXPECT_EQ(ctx.hostCalls("callAD"), 1);
    EXPECT_EQ(ctx.world().routines().count(), 1u) << "one loading routine";
}

TEST_F(MenuLoading, BackingOutToTheMatchUpDoesNotStopTheLoad) {
    PressStart();
    ctx.PressKey(engine::KeyCode::Escape);
    ctx.Click(ctx.rects().back);
    ASSERT_EQ(Menu::flag, 0);
    EXPECT_FALSE(ctx.world().quitRequested());
    RunToTheMatch(400);
    EXPECT_EQ(ctx.activeScene(), content::kMatchScene);
    EXPECT_EQ(ctx.hostCalls("callAD"), 1);
}

// Leaving the match, by the back key twice (a pause, then the way out) or by QUIT on the result screen, as
// the match does it.
TEST_F(MenuLoading, AfterAMatchTheMenuOpensOnTheFormationPageWithStartAndFormationZero) {
    for (const bool quit : {false, true}) {
        SCOPED_TRACE(quit ? "QUIT" : "back key");
        Menu::country = 2;
        Menu::visit = 1;
        PressStart();
        Menu::positon = 5;
        ctx.menu()->timess->SetValue(0.4f);
        RunToTheMatch(400);
        ASSERT_EQ(ctx.activeScene(), content::kMatchScene);
        ctx.Frames(5);
        if (quit) {
            Goal_Script::statefalg = 150;  // the result screen is up
            ctx.Frames(1);
            const float w2 = 1280 / 2, h2 = 720 / 2;
            ctx.Click({w2 + 50.0f, h2 + 60.0f, 150.0f, 70.0f});
        } else {
            ctx.PressKey(engine::KeyCode::Escape);  // pauses
            ctx.PressKey(engine::KeyCode::Escape);  // and leaves
        }
        ctx.Frames(1);
        ASSERT_EQ(ctx.activeScene(), content::kFrontEndScene);
        EXPECT_EQ(Menu::flag, 1);
        EXPECT_EQ(Menu::positon, 0);
        EXPECT_TRUE(ctx.ShowsText("START"));
        EXPECT_EQ(
            ctx.DrawsAt("red", menu_layout::FormationFrame(ctx.menu()->screen(), ctx.rects().formations[0])),
            1);
        EXPECT_EQ(Menu::country, 2);
        EXPECT_EQ(Menu::visit, 1);
        EXPECT_FLOAT_EQ(Menu::timerate, 0.4f);
        EXPECT_EQ(ctx.menu()->pressonce, 0) << "a new menu may start a new match";
        EXPECT_EQ(ctx.menu()->progr, 0);
        EXPECT_FALSE(ctx.menu()->Sliderload->activeSelf());
    }
    EXPECT_EQ(ctx.hostCalls("callAD"), 4) << "START and the way back, twice";
}

}  // namespace
}  // namespace touchline::testing
