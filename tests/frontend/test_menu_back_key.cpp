// The back key (Escape, a phone's back gesture) on every page: it closes what is open first and
// nothing else, and on the match-up page it quits only when pressed again within two seconds.
#include <gtest/gtest.h>

#include <string>

#include "engine/host/desktop_reward_panel.hpp"
#include "engine/host/host_bridge.hpp"
#include "game/host/host_names.hpp"
#include "tests/support/menu_test_context.hpp"

namespace touchline::testing {
namespace {

using engine::KeyCode;

// Presses the back key, and at the end the back icon, and checks what closes, which page stays and
// whether the game asks to quit. For the overlays, Open brings one up, Opened tells whether it is
// up, and a single Escape must close just that one. The quit tests start on page 0 and follow the
// notice and quitRequested through a second press, a wait or a change of page. Each case builds
// its own context, so no question or overlay carries over.
enum class Overlay { Instructions, OptionsPanel, NoGoldDialog, RewardPanel };

const char* Name(Overlay o) {
    switch (o) {
        case Overlay::Instructions: return "instructions";
        case Overlay::OptionsPanel: return "options panel";
        case Overlay::NoGoldDialog: return "no-gold dialog";
        case Overlay::RewardPanel: return "reward panel";
    }
    // Reached only by a value outside the enumeration, as each enumerator returns above.
    return "?";
}

// Borrows the context and the panel, so both must outlive it. The panel is used only when asked
// about RewardPanel.
struct Opened {
    MenuTestContext& ctx;
    engine::DesktopRewardPanel* panel;

    bool IsOpen(Overlay o) const {
        Menu& m = *ctx.menu();
        switch (o) {
            case Overlay::Instructions: return m.show_instruct != 0;
            // Both the menu's flag and the panel object must be on; either one going off counts as
            // closed.
            case Overlay::OptionsPanel: return m.showset != 0 && m.Imageset->activeSelf();
            case Overlay::NoGoldDialog: return Menu::showmessage != 0;
            case Overlay::RewardPanel: return panel->isOpen();
        }
        return false;
    }
};

void Open(MenuTestContext& ctx, Overlay o) {
    const menu_layout::MenuRects r = ctx.rects();
    switch (o) {
        case Overlay::Instructions: ctx.Click(r.info); break;
        case Overlay::OptionsPanel: ctx.Click(r.optionsButton); break;
        case Overlay::NoGoldDialog:
            // Set directly, so the dialog can be opened on any page without a purchase that fails.
            Menu::showmessage = 1;
            ctx.Frames(1);
            break;
        case Overlay::RewardPanel:
            // Asked for from the no-gold dialog, and the panel opens over it.
            Menu::showmessage = 1;
            ctx.Frames(1);
            // The click leaves showmessage to the menu, and the test relies on the dialog still
            // being up beneath the panel.
            ctx.Click(ctx.rects().dialogGetGolds);
            ctx.Frames(1);
            break;
    }
}

// One press with each overlay open on each page closes that overlay and leaves the page as it was.
TEST(MenuBackKey, ClosesTheOpenOverlayFirstOnEveryPage) {
    // Four pages by four overlays make sixteen passes: -1 is the title, 0 the match-up, 1 the
    // formations and 2 the loading page.
    for (const int page : {-1, 0, 1, 2}) {
        for (const Overlay overlay :
             {Overlay::Instructions, Overlay::OptionsPanel, Overlay::NoGoldDialog, Overlay::RewardPanel}) {
            SCOPED_TRACE(std::string(Name(overlay)) + " on page " + std::to_string(page));
            MenuTestContext ctx;
            // Installed into this pass's own world, before the overlay that may need it is opened.
            engine::DesktopRewardPanel* panel =
                engine::DesktopRewardPanel::Install(ctx.world(), host_names::kReceiver, host_names::kReward);
            ASSERT_NE(panel, nullptr);
            Menu::flag = page;
            ctx.Frames(1);
            Open(ctx, overlay);
            const Opened opened{ctx, panel};
            // Without this, an overlay that never opened would pass the check that it is closed
            // after the press.
            ASSERT_TRUE(opened.IsOpen(overlay));

            ctx.PressKey(KeyCode::Escape);
            EXPECT_FALSE(opened.IsOpen(overlay));
            EXPECT_EQ(Menu::flag, page) << "the page stays";
            EXPECT_FALSE(ctx.world().quitRequested());
            // On page 0 a press that also reached the page would show here, since the first one
            // there raises the notice and leaves the flag alone.
            EXPECT_FALSE(ctx.ShowsText(Menu::kQuitNotice));
            if (overlay == Overlay::RewardPanel) {
                EXPECT_TRUE(opened.IsOpen(Overlay::NoGoldDialog)) << "the dialog under the panel waits";
            }
        }
    }
}

TEST(MenuBackKey, OnTheMatchUpPageTheFirstPressAsksAndTheSecondQuits) {
    MenuTestContext ctx;
    Menu::flag = 0;
    ctx.Frames(1);
    ctx.PressKey(KeyCode::Escape);
    EXPECT_FALSE(ctx.world().quitRequested());
    EXPECT_EQ(Menu::flag, 0);
    EXPECT_TRUE(ctx.ShowsText(Menu::kQuitNotice));
    ctx.Frames(60);  // a second later: still asking
    EXPECT_TRUE(ctx.ShowsText(Menu::kQuitNotice));
    ctx.PressKey(KeyCode::Escape);
    EXPECT_TRUE(ctx.world().quitRequested());
}

TEST(MenuBackKey, TheQuestionLastsTwoSecondsThenAPressAsksAgain) {
    MenuTestContext ctx;
    Menu::flag = 0;
    ctx.Frames(1);
    ctx.PressKey(KeyCode::Escape);
    // At 60 frames a second, two seconds make 120 frames; the one added carries the clock past the
    // limit.
    ctx.Frames(static_cast<int>(Menu::kQuitAskSeconds * 60.0) + 1);
    EXPECT_FALSE(ctx.ShowsText(Menu::kQuitNotice));
    ctx.PressKey(KeyCode::Escape);
    EXPECT_FALSE(ctx.world().quitRequested());
    // The late press counts as a first one, so it starts a new question.
    EXPECT_TRUE(ctx.ShowsText(Menu::kQuitNotice));
}

TEST(MenuBackKey, LeavingTheMatchUpPageForgetsTheQuestion) {
    MenuTestContext ctx;
    Menu::flag = 0;
    ctx.Frames(1);
    ctx.PressKey(KeyCode::Escape);
    // Few frames pass from here to the last press, so it is the change of page that ends the
    // question and not the time limit.
    ctx.Click(ctx.rects().forward);  // NEXT
    ASSERT_EQ(Menu::flag, 1);
    ctx.PressKey(KeyCode::Escape);  // back to the match-up page
    ASSERT_EQ(Menu::flag, 0);
    // The Escape that came back from the formation page must not count as the first of the two
    // presses.
    EXPECT_FALSE(ctx.ShowsText(Menu::kQuitNotice));
    ctx.PressKey(KeyCode::Escape);
    EXPECT_FALSE(ctx.world().quitRequested()) << "this press only asks";
}

TEST(MenuBackKey, TheBackIconAsksBeforeItQuitsToo) {
    MenuTestContext ctx;
    Menu::flag = 0;
    ctx.Frames(1);
    // The icon raises the same notice as the key, and its second click quits while that question
    // stands.
    ctx.Click(ctx.rects().back);
    EXPECT_FALSE(ctx.world().quitRequested());
    EXPECT_TRUE(ctx.ShowsText(Menu::kQuitNotice));
    ctx.Click(ctx.rects().back);
    EXPECT_TRUE(ctx.world().quitRequested());
}

}  // namespace
}  // namespace touchline::testing
