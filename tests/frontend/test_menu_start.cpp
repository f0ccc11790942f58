// What the menu reads when it starts and what it stores on each pass.
#include <gtest/gtest.h>

#include "content/scenes.hpp"
#include "engine/scene/scene_manager.hpp"
#include "game/host/called.hpp"
#include "game/match/in_game_state_script.hpp"
#include "game/presentation/camera_script.hpp"
#include "tests/support/log_errors.hpp"
#include "tests/support/menu_test_context.hpp"

namespace touchline::testing {
namespace {

using menu_layout::kHomeRow;
using menu_layout::kOpponentRow;

TEST(MenuStart, AFirstRunWithAnEmptyStoreShowsTheTitleWithNothingOwned) {
    MenuTestContext ctx;
    Menu& menu = *ctx.menu();
    EXPECT_EQ(InGameState_Script::golden, 0);
    EXPECT_EQ(menu.timess->value(), menu.timess->minValue());
    EXPECT_EQ(menu.diff_slide->value(), menu.diff_slide->minValue());
    for (const auto& row : menu.ownership) {
        for (const int stored : row) EXPECT_EQ(stored, 0);
    }
    EXPECT_EQ(Menu::country, 0);
    EXPECT_EQ(Menu::visit, 0);
    EXPECT_EQ(Menu::positon, 0);
    EXPECT_EQ(Menu::flag, -1);
    EXPECT_EQ(ctx.DrawsAt("bakl", ctx.rects().full), 1) << "the title picture covers the screen";
    EXPECT_FLOAT_EQ(Camera_Script::scals, 720.0f / 500.0f);
    // The options panel and the loading bar wait hidden.
    for (const auto& o : {menu.Imageset, menu.Button, menu.Slider, menu.Sliderb, menu.Text, menu.Textxb,
                          menu.on, menu.Sliderload}) {
        ASSERT_TRUE(o);
        EXPECT_FALSE(o->activeSelf()) << o->name();
    }
}

TEST(MenuStart, StoredGoldTeamsAndSettingsAreReadBack) {
    MenuTestContext::Options options;
    options.ints = {{"golden", 340},     {"baxi", 1},        {"faguo", 1},     {"Argentina_lock", 1},
                    {"England_lock", 0}, {"Mexico_lock", 1}, {"Spain_lock", 1}};
    options.floats = {{"timerate", 0.25f}, {"diff", 0.75f}};
    MenuTestContext ctx(options);
    const Menu& menu = *ctx.menu();
    EXPECT_EQ(InGameState_Script::golden, 340);
    EXPECT_EQ(menu.ownership[kHomeRow][1], 1);
    EXPECT_EQ(menu.ownership[kOpponentRow][1], 1);
    EXPECT_EQ(menu.ownership[kHomeRow][2], 1);
    EXPECT_EQ(menu.ownership[kHomeRow][3], 0);
    EXPECT_EQ(menu.ownership[kOpponentRow][2], 1);
    EXPECT_EQ(menu.ownership[kOpponentRow][3], 1);
    EXPECT_FLOAT_EQ(menu.timess->value(), 0.25f);
    EXPECT_FLOAT_EQ(menu.diff_slide->value(), 0.75f);
    EXPECT_FLOAT_EQ(Menu::timerate, 0.25f);
    EXPECT_FLOAT_EQ(Menu::diff, 0.75f);
}

TEST(MenuStart, StoredSettingsOutsideTheSlidersRangeAreClamped) {
    MenuTestContext::Options options;
    options.floats = {{"timerate", 7.0f}, {"diff", -3.0f}};
    MenuTestContext ctx(options);
    EXPECT_FLOAT_EQ(Menu::timerate, ctx.menu()->timess->maxValue());
    EXPECT_FLOAT_EQ(Menu::diff, ctx.menu()->diff_slide->minValue());
    EXPECT_FLOAT_EQ(ctx.store().GetFloat("timerate"), ctx.menu()->timess->maxValue());
}

TEST(MenuStart, TheSlidersReachTheStoreOnEveryPassButNotWhileTheDialogShows) {
    MenuTestContext ctx;
    Menu& menu = *ctx.menu();
    menu.timess->SetValue(0.5f);
    ctx.Frames(1);
    EXPECT_FLOAT_EQ(Menu::timerate, 0.5f) << "stored although the options panel is closed";
    EXPECT_FLOAT_EQ(ctx.store().GetFloat("timerate"), 0.5f);

    Menu::showmessage = 1;
    menu.diff_slide->SetValue(0.8f);
    ctx.Frames(2);
    EXPECT_FLOAT_EQ(Menu::diff, 0.0f);
    EXPECT_NE(ctx.store().GetFloat("diff"), 0.8f);

    Menu::showmessage = 0;
    ctx.Frames(1);
    EXPECT_FLOAT_EQ(Menu::diff, 0.8f);
    EXPECT_FLOAT_EQ(ctx.store().GetFloat("diff"), 0.8f);
}

TEST(MenuStart, AnUnchangedSettingCostsTheStoreNothing) {
    MenuTestContext ctx;
    ctx.Frames(1);
    const auto commits = ctx.store().commits();
    ctx.Frames(30);
    EXPECT_EQ(ctx.store().commits(), commits);
}

TEST(MenuStart, TheOptionsPanelsSlidersFollowADragAndTheCloseButtonHidesThePanel) {
    MenuTestContext ctx;
    Menu& menu = *ctx.menu();
    ctx.Click(ctx.rects().optionsButton);
    ASSERT_EQ(menu.showset, 1);
    for (const auto& o : {menu.Imageset, menu.Button, menu.Slider, menu.Sliderb, menu.Text, menu.Textxb}) {
        EXPECT_TRUE(o->activeSelf()) << o->name();
    }
    EXPECT_FALSE(menu.on->activeSelf()) << "the sound switch is never shown";

    const engine::ScreenRect track = menu.timess->rect;
    ASSERT_GT(track.width, 0.0f);
    ctx.Drag({track.x + 2.0f, track.y + track.height / 2.0f},
             {track.x + track.width * 0.75f, track.y + track.height / 2.0f});
    EXPECT_NEAR(Menu::timerate, 0.75f, 0.02f);
    EXPECT_NEAR(ctx.store().GetFloat("timerate"), 0.75f, 0.02f);

    ctx.Click(menu.bt->rect);
    EXPECT_EQ(menu.showset, 0);
    for (const auto& o : {menu.Imageset, menu.Button, menu.Slider, menu.Sliderb, menu.Text, menu.Textxb}) {
        EXPECT_FALSE(o->activeSelf()) << o->name();
    }
}

TEST(MenuStart, ChangebgFlipsTheSoundSetting) {
    MenuTestContext ctx;
    Menu& menu = *ctx.menu();
    EXPECT_EQ(menu.soundon, 1);
    menu.changebg();
    EXPECT_EQ(menu.soundon, 0);
    menu.changebg();
    EXPECT_EQ(menu.soundon, 1);
}

TEST(MenuStart, TheCrossedFramesHoldTheOtherRowsPicture) {
    MenuTestContext ctx;
    EXPECT_EQ(ctx.menu()->red, ctx.Texture("freshd"));
    EXPECT_EQ(ctx.menu()->freshd, ctx.Texture("red"));
    EXPECT_EQ(ctx.menu()->front, ctx.Texture("font"));
    EXPECT_EQ(ctx.menu()->bai, ctx.Texture("baidi"));
    EXPECT_EQ(ctx.menu()->shuoming, ctx.Texture("getball"));
    EXPECT_EQ(ctx.menu()->buttos, ctx.Texture("joystick_base"));
}

TEST(MenuStart, EveryPictureAndSoundTheMenuUsesIsThere) {
    MenuTestContext ctx;
    ctx.Click(ctx.rects().full);
    EXPECT_EQ(ctx.clicks(), 1);
    EXPECT_EQ(ErrorLines(ctx.world().log()), std::vector<std::string>{});
}

TEST(MenuStart, TheHostsReceiverIsThereFromTheFrontEndOnAndStaysOneAcrossLoads) {
    MenuTestContext ctx;
    const auto receivers = [&ctx] {
        int n = 0;
        for (const auto& o : ctx.world().objects()) {
            if (!o->destroyed() && o->GetComponent<called>() != nullptr) ++n;
        }
        return n;
    };
    EXPECT_EQ(receivers(), 1);
    for (const int scene : {content::kMatchScene, content::kFrontEndScene, content::kMatchScene}) {
        ctx.world().scenes().LoadScene(scene);
        ctx.Frames(2);
        EXPECT_EQ(receivers(), 1) << "after loading scene " << scene;
    }
    ctx.SendReward("40");
    ctx.Frames(1);
    EXPECT_EQ(InGameState_Script::golden, 40);
}

}  // namespace
}  // namespace touchline::testing
