// The menu's pages and overlays: how the back key, the back icon, the forward button and the
// title screen move between them, and what each overlay shows and hides.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "engine/gui/retained.hpp"
#include "game/match/in_game_state_script.hpp"
#include "game/presentation/camera_script.hpp"
#include "tests/support/menu_test_context.hpp"

namespace touchline::testing {
namespace {

using engine::KeyCode;

enum class Action { BackKey, BackIcon, Forward, TapTitle };

struct NavigationCase {
    const char* name;
    int from;
    Action action;
    int to;
    bool quits;
    int clicks;
};

class MenuNavigation : public ::testing::TestWithParam<NavigationCase> {};

TEST_P(MenuNavigation, StepsAsThePageTableSays) {
    const NavigationCase& c = GetParam();
    MenuTestContext ctx;
    Menu::flag = c.from;
    // The back key and icon close the instructions before they step back (a test of its own).
    const bool backs = c.action == Action::BackKey || c.action == Action::BackIcon;
    ctx.menu()->show_instruct = backs ? 0 : 1;
    ctx.Frames(1);
    const menu_layout::MenuRects r = ctx.rects();
    switch (c.action) {
        case Action::BackKey: ctx.PressKey(KeyCode::Escape); break;
        case Action::BackIcon: ctx.Click(r.back); break;
        case Action::Forward: ctx.Click(r.forward); break;
        case Action::TapTitle: ctx.Click(r.full); break;
    }
    EXPECT_EQ(Menu::flag, c.to);
    EXPECT_EQ(ctx.world().quitRequested(), c.quits);
    EXPECT_EQ(ctx.clicks(), c.clicks);
    if (!backs) {
        EXPECT_EQ(ctx.menu()->show_instruct, 0) << "every press closes the instructions";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Pages, MenuNavigation,
    ::testing::Values(
        NavigationCase{"TitleBackKeyDoesNothing", -1, Action::BackKey, -1, false, 0},
        NavigationCase{"TitleBackIconOnlyClicks", -1, Action::BackIcon, -1, false, 1},
        NavigationCase{"TitleForwardOnlyClicks", -1, Action::Forward, -1, false, 1},
        NavigationCase{"TitleTapOpensTheMatchUp", -1, Action::TapTitle, 0, false, 1},
        NavigationCase{"MatchUpNextOpensTheFormations", 0, Action::Forward, 1, false, 1},
        NavigationCase{"MatchUpBackKeyAsksFirst", 0, Action::BackKey, 0, false, 0},
        NavigationCase{"MatchUpBackIconAsksFirst", 0, Action::BackIcon, 0, false, 1},
        NavigationCase{"FormationBackKeyReturnsToTheMatchUp", 1, Action::BackKey, 0, false, 0},
        NavigationCase{"FormationBackIconReturnsToTheMatchUp", 1, Action::BackIcon, 0, false, 1},
        NavigationCase{"StartingBackKeyReturnsToTheFormations", 2, Action::BackKey, 1, false, 0},
        NavigationCase{"StartingBackIconStays", 2, Action::BackIcon, 2, false, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MenuPages, OneBackKeyPressStepsBackOneLevelThoughTwoPassesRunAFrame) {
    MenuTestContext ctx;
    Menu::flag = 2;
    ctx.world().input().KeyDown(KeyCode::Escape);
    ctx.Frames(1);
    EXPECT_EQ(Menu::flag, 1);
    ctx.Frames(3);  // still held: no new press
    EXPECT_EQ(Menu::flag, 1);
    ctx.world().input().KeyUp(KeyCode::Escape);
    ctx.Frames(1);
    ctx.PressKey(KeyCode::Escape);
    EXPECT_EQ(Menu::flag, 0);
    EXPECT_FALSE(ctx.world().quitRequested());
}

TEST(MenuPages, TheForwardButtonSaysNextThenStart) {
    MenuTestContext ctx;
    ctx.Click(ctx.rects().full);
    EXPECT_TRUE(ctx.ShowsText("NEXT"));
    EXPECT_FALSE(ctx.ShowsText("START"));
    ctx.Click(ctx.rects().forward);
    EXPECT_EQ(Menu::flag, 1);
    EXPECT_TRUE(ctx.ShowsText("START"));
}

TEST(MenuPages, TheGoldCounterShowsTheTotalAndDoesNothingWhenPressed) {
    MenuTestContext::Options options;
    options.ints = {{"golden", 170}};
    MenuTestContext ctx(options);
    Menu::flag = 0;
    ctx.Frames(1);
    EXPECT_TRUE(ctx.ShowsText("170"));
    EXPECT_EQ(ctx.DrawsAt("golden", ctx.rects().gold), 1);
    ctx.Click(ctx.rects().gold);
    EXPECT_EQ(Menu::flag, 0);
    EXPECT_EQ(ctx.clicks(), 0);
}

TEST(MenuPages, TheInstructionsCoverThePageUntilAPressClosesThem) {
    MenuTestContext ctx;
    Menu::flag = 0;
    ctx.Frames(1);
    const menu_layout::MenuRects r = ctx.rects();
    ASSERT_EQ(ctx.DrawsAt("Aurstralia", r.tiles[0][0]), 1);
    ctx.Click(r.info);
    EXPECT_EQ(ctx.menu()->show_instruct, 1);
    EXPECT_EQ(ctx.clicks(), 1);
    EXPECT_EQ(ctx.DrawsAt("di", r.full), 1);
    EXPECT_EQ(ctx.DrawsAt("getball", r.instructions), 1);
    EXPECT_EQ(ctx.DrawsAt("Aurstralia", r.tiles[0][0]), 0) << "the page is not drawn under them";

    ctx.Click(r.optionsButton);
    EXPECT_EQ(ctx.menu()->show_instruct, 0) << "the options icon closes them";
    EXPECT_EQ(ctx.DrawsAt("getball", r.instructions), 0);
}

TEST(MenuPages, InstructionsAskedForUnderTheOptionsPanelShowOnceItCloses) {
    MenuTestContext ctx;
    Menu::flag = 1;
    ctx.Frames(1);
    Menu& menu = *ctx.menu();
    const menu_layout::MenuRects r = ctx.rects();
    ctx.Click(r.optionsButton);
    ctx.Click(r.info);
    EXPECT_EQ(menu.show_instruct, 1);
    EXPECT_EQ(ctx.DrawsAt("getball", r.instructions), 0);
    EXPECT_EQ(ctx.DrawsAt("ra", r.formations[0]), 0) << "no page under the options panel";
    ctx.Click(menu.bt->rect);
    EXPECT_EQ(ctx.DrawsAt("getball", r.instructions), 1);
}

// The options panel's labels show what the sliders give, as they move: the clock the match starts
// at, from 05:00 to 08:20, and the difficulty as a share.
TEST(MenuPages, TheOptionsShowTheirValuesAsTheSlidersMove) {
    MenuTestContext ctx;
    Menu::flag = 1;
    ctx.Frames(1);
    Menu& menu = *ctx.menu();
    ctx.Click(ctx.rects().optionsButton);
    const auto label = [](const engine::Ref<engine::GameObject>& o) {
        return o->GetComponent<engine::GuiText>()->text;
    };
    EXPECT_EQ(label(menu.Text), "MATCH LENGTH  05:00");
    EXPECT_EQ(label(menu.Textxb), "DIFFICULTY  0%");
    // Dragged to the far end of each track.
    for (const auto& slider : {menu.timess, menu.diff_slide}) {
        const engine::ScreenRect knob = slider->handleRect();
        const engine::ScreenRect track = slider->rect;
        ctx.Drag({knob.x + knob.width / 2.0f, knob.y + knob.height / 2.0f},
                 {track.xMax() + 20.0f, track.y + track.height / 2.0f});
    }
    EXPECT_EQ(label(menu.Text), "MATCH LENGTH  08:20");
    EXPECT_EQ(label(menu.Textxb), "DIFFICULTY  100%");
    menu.timess->SetValue(0.5f);
    menu.diff_slide->SetValue(0.3f);
    ctx.Frames(1);
    EXPECT_EQ(label(menu.Text), "MATCH LENGTH  06:40");
    EXPECT_EQ(label(menu.Textxb), "DIFFICULTY  30%");
}

TEST(MenuPages, TheBackIconOverTheInstructionsClosesThemOnly) {
    MenuTestContext ctx;
    Menu::flag = 0;
    ctx.Frames(1);
    ctx.Click(ctx.rects().info);
    ctx.Click(ctx.rects().back);
    EXPECT_EQ(ctx.menu()->show_instruct, 0);
    EXPECT_EQ(Menu::flag, 0);
    EXPECT_FALSE(ctx.ShowsText(Menu::kQuitNotice));
}

// The instructions close with their own button or a press beside the card; a press on the card
// leaves them up.
TEST(MenuPages, TheInstructionsCloseWithTheirButtonOrAPressBesideThem) {
    enum class Press { CloseButton, OnTheCard, BesideTheCard };
    for (const Press press : {Press::CloseButton, Press::OnTheCard, Press::BesideTheCard}) {
        SCOPED_TRACE(static_cast<int>(press));
        MenuTestContext ctx;
        Menu::flag = 1;
        ctx.Frames(1);
        const menu_layout::MenuRects r = ctx.rects();
        ctx.Click(r.info);
        ASSERT_EQ(ctx.menu()->show_instruct, 1);
        EXPECT_EQ(ctx.DrawsAt("joystick_base", r.instructionsClose), 1);
        const engine::ScreenRect beside{r.instructions.x / 2.0f, r.full.height / 2.0f, 1.0f, 1.0f};
        const engine::ScreenRect where = press == Press::CloseButton ? r.instructionsClose
                                         : press == Press::OnTheCard ? r.instructions
                                                                     : beside;
        ctx.Click(where);
        EXPECT_EQ(ctx.menu()->show_instruct, press == Press::OnTheCard ? 1 : 0);
        EXPECT_EQ(Menu::flag, 1) << "the page under them stays";
        EXPECT_EQ(Menu::positon, 0) << "the press reaches no formation tile";
    }
}

TEST(MenuPages, EachFormationTileChoosesItsFormationAndCarriesTheFrame) {
    MenuTestContext ctx;
    Menu::flag = 1;
    ctx.Frames(1);
    const char* tiles[] = {"ra", "rb", "rc", "rd", "re", "rf", "rg", "rh"};
    const menu_layout::MenuRects r = ctx.rects();
    EXPECT_EQ(ctx.DrawsAt("p1", r.formationPanel), 1);
    for (int k = 7; k >= 0; --k) {
        SCOPED_TRACE(tiles[k]);
        const int before = ctx.clicks();
        ctx.Click(r.formations[k]);
        EXPECT_EQ(Menu::positon, k);
        EXPECT_EQ(ctx.clicks(), before + 1);
        EXPECT_EQ(ctx.DrawsAt(tiles[k], r.formations[k]), 1);
        const auto frame = [&ctx](const engine::ScreenRect& tile) {
            return menu_layout::FormationFrame(ctx.menu()->screen(), tile);
        };
        EXPECT_EQ(ctx.DrawsAt("red", frame(r.formations[k])), 1) << "the chosen tile is framed";
        int frames = 0;
        for (const auto& rect : r.formations) frames += ctx.DrawsAt("red", frame(rect));
        EXPECT_EQ(frames, 1) << "and no other";
    }
}

// A window made larger (or switched to full screen) after the menu started: the next pass draws
// and takes presses for the new size, not at the old scale in the top-left part of the window.
TEST(MenuPages, AResizedWindowIsLaidOutForItsNewSizeOnTheNextPass) {
    MenuTestContext ctx;
    Menu::flag = 0;
    ctx.Frames(1);
    ctx.world().screen() = {2400, 1080};
    ctx.Frames(1);
    const menu_layout::Screen now{2400, 1080, 1080.0f / 500.0f};
    EXPECT_FLOAT_EQ(Camera_Script::scals, now.s);
    const menu_layout::Size golden = menu_layout::SizeOf(ctx.Texture("golden"));
    EXPECT_EQ(ctx.DrawsAt("golden", menu_layout::GoldCounter(now, golden)), 1);
    // Brazil, locked, where the new layout puts it: the press reaches it and, without gold,
    // opens the dialog.
    const menu_layout::Size brizal = menu_layout::SizeOf(ctx.Texture("Brizal"));
    ctx.Click(menu_layout::TeamTile(now, menu_layout::kHomeRow, 2, brizal));
    EXPECT_EQ(Menu::showmessage, 1);
}

// No text of the menu is taller than the button or line it stands in, from a small window to a
// phone's screen: a fixed size (the "i" at 60 pixels in its 38-pixel ring at 800x480) spills.
TEST(MenuPages, EveryTextIsNoTallerThanItsRectAtEverySize) {
    enum class View { Title, MatchUp, Formation, Instructions, NoGold, QuitNotice };
    for (const auto& [width, height] : {std::pair{800, 480}, std::pair{1280, 720}, std::pair{2400, 1080}}) {
        for (const View view : {View::Title, View::MatchUp, View::Formation, View::Instructions, View::NoGold,
                                View::QuitNotice}) {
            SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height) + " view " +
                         std::to_string(static_cast<int>(view)));
            MenuTestContext::Options options;
            options.width = width;
            options.height = height;
            MenuTestContext ctx(options);
            Menu::flag = view == View::Title ? -1 : view == View::Formation ? 1 : 0;
            ctx.Frames(1);
            if (view == View::Instructions) ctx.Click(ctx.rects().info);
            if (view == View::NoGold) ctx.Click(ctx.rects().tiles[menu_layout::kHomeRow][1]);
            if (view == View::QuitNotice) ctx.PressKey(KeyCode::Escape);
            int texts = 0;
            for (const engine::DrawCommand& c : ctx.drawList().commands()) {
                if (c.kind != engine::DrawCommand::Kind::Text || c.text.empty() || c.rect.height <= 0.0f)
                    continue;
                ++texts;
                EXPECT_LE(static_cast<float>(c.fontSize), c.rect.height) << '"' << c.text << '"';
            }
            EXPECT_GT(texts, 0);
        }
    }
}

}  // namespace
}  // namespace touchline::testing
