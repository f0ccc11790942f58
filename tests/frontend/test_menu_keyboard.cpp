// The keyboard's path through the menu: Enter presses the focused button (the page's forward
// button unless moved), arrows and Tab move a visible focus, Left and Right move a slider.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <vector>

#include "content/scenes.hpp"
#include "tests/support/menu_test_context.hpp"

namespace touchline::testing {
namespace {

using engine::KeyCode;
using menu_layout::kHomeRow;
using menu_layout::kOpponentRow;

TEST(MenuKeyboard, EnterAloneGoesFromTheTitleToTheMatchStarting) {
    MenuTestContext ctx;
    ctx.PressKey(KeyCode::Return);
    EXPECT_EQ(Menu::flag, 0);
    ctx.PressKey(KeyCode::Return);
    EXPECT_EQ(Menu::flag, 1);
    ctx.PressKey(KeyCode::Return);
    EXPECT_EQ(Menu::flag, 2);
    EXPECT_EQ(ctx.hostCalls("callAD"), 1);
    EXPECT_EQ(ctx.clicks(), 3);
}

TEST(MenuKeyboard, NoFocusFrameShowsUntilTheKeyboardMovesIt) {
    MenuTestContext ctx;
    Menu::flag = 0;
    ctx.Frames(1);
    ASSERT_FALSE(ctx.menu()->focus().shown());
    ctx.PressKey(KeyCode::Tab);
    const auto shown = ctx.menu()->focus().shown();
    ASSERT_TRUE(shown);
    const engine::DrawCommand* frame = ctx.drawList().FindTexture(ctx.Texture("menu/focus_frame"));
    ASSERT_NE(frame, nullptr);
    // Round the framed button, larger than it, but on the screen (the first is the back icon in
    // the top-left corner).
    EXPECT_LE(frame->rect.x, shown->x);
    EXPECT_LE(frame->rect.y, shown->y);
    EXPECT_GT(frame->rect.xMax(), shown->xMax());
    EXPECT_GT(frame->rect.yMax(), shown->yMax());
    EXPECT_GE(frame->rect.x, 0.0f);
    EXPECT_GE(frame->rect.y, 0.0f);

    ctx.Click(ctx.rects().vs);  // a click on nothing hides the frame again
    EXPECT_FALSE(ctx.menu()->focus().shown());
    EXPECT_EQ(ctx.drawList().FindTexture(ctx.Texture("menu/focus_frame")), nullptr);
}

TEST(MenuKeyboard, ArrowsWalkTheMatchUpRowsAndEnterChoosesATeam) {
    MenuTestContext::Options options;
    options.ints = {{"faguo", 1}};
    MenuTestContext ctx(options);
    Menu::flag = 0;
    ctx.Frames(1);
    const menu_layout::MenuRects r = ctx.rects();
    ASSERT_EQ(*ctx.menu()->focus().focused(), r.forward);
    // From the forward button at the bottom right: up to the opponent row, then left along it.
    ctx.PressKey(KeyCode::UpArrow);
    ctx.PressKey(KeyCode::LeftArrow);
    const auto focused = ctx.menu()->focus().focused();
    ASSERT_TRUE(focused);
    int slot = -1;
    for (int i = 0; i < 4; ++i) {
        if (*focused == r.tiles[kOpponentRow][i]) slot = i;
    }
    ASSERT_GE(slot, 0) << "the focus is on an opponent tile";
    while (!(*ctx.menu()->focus().focused() == r.tiles[kOpponentRow][1])) {
        ctx.PressKey(slot > 1 ? KeyCode::LeftArrow : KeyCode::RightArrow);
        ASSERT_LT(ctx.world().time().frameCount, 200u);
    }
    ctx.PressKey(KeyCode::Return);
    EXPECT_EQ(Menu::visit, 1);
    ctx.PressKey(KeyCode::UpArrow);
    EXPECT_EQ(*ctx.menu()->focus().focused(), r.tiles[kHomeRow][1]) << "straight up to the home row";
}

TEST(MenuKeyboard, TabStepsThroughEveryButtonAndShiftTabStepsBack) {
    MenuTestContext ctx;
    Menu::flag = 1;
    ctx.Frames(1);
    std::vector<engine::ScreenRect> seen;
    for (int i = 0; i < 12; ++i) {
        ctx.PressKey(KeyCode::Tab);
        seen.push_back(*ctx.menu()->focus().focused());
    }
    const menu_layout::MenuRects r = ctx.rects();
    for (const auto& tile : r.formations) {
        EXPECT_NE(std::find(seen.begin(), seen.end(), tile), seen.end());
    }
    ctx.world().input().KeyDown(KeyCode::LeftShift);
    ctx.PressKey(KeyCode::Tab);
    EXPECT_EQ(*ctx.menu()->focus().focused(), seen[seen.size() - 2]);
}

TEST(MenuKeyboard, TheOptionsPanelTakesTheFocusItsSlidersMoveByKeysAndEnterClosesIt) {
    MenuTestContext ctx;
    Menu::flag = 0;
    ctx.Frames(1);
    Menu& menu = *ctx.menu();
    ctx.Click(ctx.rects().optionsButton);
    ASSERT_EQ(*menu.focus().focused(), menu.bt->rect) << "the close button is the panel's default";
    while (!(*menu.focus().focused() == menu.diff_slide->rect)) {
        ctx.PressKey(KeyCode::UpArrow);
        ASSERT_LT(ctx.world().time().frameCount, 200u);
    }
    ctx.PressKey(KeyCode::RightArrow);
    ctx.PressKey(KeyCode::RightArrow);
    EXPECT_NEAR(Menu::diff, 0.2f, 1e-5f);
    ctx.PressKey(KeyCode::LeftArrow);
    EXPECT_NEAR(Menu::diff, 0.1f, 1e-5f);
    ctx.PressKey(KeyCode::DownArrow);
    ctx.PressKey(KeyCode::Return);
    EXPECT_EQ(menu.showset, 0);
}

TEST(MenuKeyboard, WhileTheOptionsPanelIsOpenTheFocusStaysOnIt) {
    enum Target { kMatchLength, kDifficulty, kClose };
    struct Case {
        const char* what;
        int page;  // the menu state under the panel
        bool shift;
        std::vector<KeyCode> keys;
        std::vector<Target> path;  // where the focus is after each key
    };
    const std::vector<Case> cases = {
        {"Tab goes down the panel and round",
         0,
         false,
         {4, KeyCode::Tab},
         {kMatchLength, kDifficulty, kClose, kMatchLength}},
        {"Shift+Tab goes up it and round",
         1,
         true,
         {4, KeyCode::Tab},
         {kDifficulty, kMatchLength, kClose, kDifficulty}},
        {"Up stops at the top slider",
         0,
         false,
         {3, KeyCode::UpArrow},
         {kDifficulty, kMatchLength, kMatchLength}},
        {"Left and Right leave the close button alone",
         0,
         false,
         {KeyCode::LeftArrow, KeyCode::RightArrow},
         {kClose, kClose}},
        {"over the title screen, Tab stays on the panel",
         -1,
         false,
         {4, KeyCode::Tab},
         {kMatchLength, kDifficulty, kClose, kMatchLength}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MenuTestContext ctx;
        Menu::flag = c.page;
        ctx.Frames(1);
        Menu& menu = *ctx.menu();
        ctx.Click(ctx.rects().optionsButton);
        ASSERT_EQ(Menu::flag, c.page);
        ASSERT_EQ(*menu.focus().focused(), menu.bt->rect);
        const engine::ScreenRect rects[] = {menu.timess->rect, menu.diff_slide->rect, menu.bt->rect};
        const char* const names[] = {"match length", "difficulty", "close", "off the panel"};
        const auto focused = [&] {
            const auto at = std::find(std::begin(rects), std::end(rects), *menu.focus().focused());
            return names[at - std::begin(rects)];
        };
        if (c.shift) ctx.world().input().KeyDown(KeyCode::LeftShift);
        for (std::size_t i = 0; i < c.keys.size(); ++i) {
            ctx.PressKey(c.keys[i]);
            EXPECT_STREQ(focused(), names[c.path[i]]) << "after key " << i + 1;
        }
        EXPECT_EQ(menu.showset, 1);
    }
}

TEST(MenuKeyboard, TheFocusFrameIsCentredOnWhatTheButtonShows) {
    MenuTestContext ctx;
    Menu::flag = 0;
    ctx.Frames(1);
    const menu_layout::MenuRects r = ctx.rects();
    struct Case {
        const char* what;
        engine::ScreenRect button;
        engine::ScreenRect drawn;
    };
    // The options icon's invisible button reaches beyond the icon, to the right and below. (The
    // back icon and the forward button touch the screen's edge, where the frame is cut.)
    const Case cases[] = {
        {"options icon", r.optionsButton, r.optionsIcon},
        {"info button", r.info, r.info},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        while (!(*ctx.menu()->focus().focused() == c.button)) {
            ctx.PressKey(KeyCode::Tab);
            ASSERT_LT(ctx.world().time().frameCount, 200u);
        }
        const engine::DrawCommand* frame = ctx.drawList().FindTexture(ctx.Texture("menu/focus_frame"));
        ASSERT_NE(frame, nullptr);
        const float left = c.drawn.x - frame->rect.x;
        const float top = c.drawn.y - frame->rect.y;
        EXPECT_GT(left, 0.0f);
        EXPECT_NEAR(top, left, 1e-3f);
        EXPECT_NEAR(frame->rect.xMax() - c.drawn.xMax(), left, 1e-3f);
        EXPECT_NEAR(frame->rect.yMax() - c.drawn.yMax(), left, 1e-3f);
    }
}

TEST(MenuKeyboard, EnterOnTheNoGoldDialogGoesBack) {
    MenuTestContext ctx;
    Menu::flag = 0;
    Menu::showmessage = 1;
    ctx.Frames(1);
    ctx.PressKey(KeyCode::Return);
    EXPECT_EQ(Menu::showmessage, 0);
    EXPECT_EQ(Menu::flag, 0) << "the press went to the dialog alone";
}

}  // namespace
}  // namespace touchline::testing
