// Buying teams with gold, and the no-gold dialog with its advert.
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/scene_manager.hpp"
#include "game/match/in_game_state_script.hpp"
#include "tests/support/menu_test_context.hpp"

namespace touchline::testing {
namespace {

using menu_layout::kHomeRow;
using menu_layout::kOpponentRow;
using menu_layout::Row;

struct Side {
    const char* name;
    Row row;
    int index;
    const char* key;
};

constexpr Side kPaidSides[] = {
    {"Brazil", kHomeRow, 1, "baxi"},
    {"Argentina", kHomeRow, 2, "Argentina_lock"},
    {"England", kHomeRow, 3, "England_lock"},
    {"France", kOpponentRow, 1, "faguo"},
    {"Mexico", kOpponentRow, 2, "Mexico_lock"},
    {"Spain", kOpponentRow, 3, "Spain_lock"},
};

int Chosen(Row row) { return row == kHomeRow ? Menu::country : Menu::visit; }

MenuTestContext::Options WithGold(int gold) {
    MenuTestContext::Options options;
    options.ints = {{"golden", gold}};
    return options;
}

// The match-up page, shown.
void OpenMatchUp(MenuTestContext& ctx) {
    Menu::flag = 0;
    ctx.Frames(1);
}

TEST(MenuPurchases, TwoHundredGoldBuysAndChoosesTheSideInOnePressAndOneSave) {
    for (const Side& side : kPaidSides) {
        SCOPED_TRACE(side.name);
        MenuTestContext ctx(WithGold(200));
        OpenMatchUp(ctx);
        const auto commits = ctx.store().commits();
        ctx.Click(ctx.rects().tiles[side.row][side.index]);
        EXPECT_EQ(Chosen(side.row), side.index);
        EXPECT_EQ(InGameState_Script::golden, 0);
        EXPECT_EQ(ctx.store().GetInt("golden"), 0);
        EXPECT_EQ(ctx.store().GetInt(side.key), 1);
        EXPECT_EQ(ctx.store().commits(), commits + 1) << "gold and team in one transaction";
        EXPECT_EQ(Menu::showmessage, 0);
        EXPECT_EQ(ctx.clicks(), 1);
    }
}

TEST(MenuPurchases, OneNineNineGoldOpensTheDialogAndChangesNothing) {
    for (const Side& side : kPaidSides) {
        SCOPED_TRACE(side.name);
        MenuTestContext ctx(WithGold(199));
        OpenMatchUp(ctx);
        ctx.Click(ctx.rects().tiles[side.row][side.index]);
        EXPECT_EQ(Menu::showmessage, 1);
        EXPECT_EQ(Chosen(side.row), 0);
        EXPECT_EQ(InGameState_Script::golden, 199);
        EXPECT_EQ(ctx.store().GetInt(side.key), 0);
        // Slot 2 of each row clicks even when the purchase fails; slots 3 and 4 stay silent.
        EXPECT_EQ(ctx.clicks(), side.index == 1 ? 1 : 0);
        // The dialog says what the side costs and what the player has.
        EXPECT_TRUE(ctx.ShowsText(std::string(side.name) + " costs 200 gold. You have 199."));
    }
}

TEST(MenuPurchases, AnOwnedSideIsChosenFreeAtAnyGold) {
    for (const int gold : {0, 199, 200, 5000}) {
        for (const Side& side : kPaidSides) {
            SCOPED_TRACE(std::string(side.name) + " at " + std::to_string(gold));
            MenuTestContext::Options options = WithGold(gold);
            options.ints.emplace_back(side.key, 1);
            MenuTestContext ctx(options);
            OpenMatchUp(ctx);
            ctx.Click(ctx.rects().tiles[side.row][side.index]);
            EXPECT_EQ(Chosen(side.row), side.index);
            EXPECT_EQ(InGameState_Script::golden, gold);
            EXPECT_EQ(Menu::showmessage, 0);
        }
    }
}

TEST(MenuPurchases, TheDialogShowsAloneAndBackClosesItWithoutASound) {
    MenuTestContext ctx(WithGold(50));
    OpenMatchUp(ctx);
    ctx.Click(ctx.rects().tiles[kHomeRow][2]);
    ASSERT_EQ(Menu::showmessage, 1);
    const menu_layout::MenuRects r = ctx.rects();
    EXPECT_EQ(ctx.DrawsAt("di", r.full), 1);
    EXPECT_EQ(ctx.DrawsAt("baidi", r.dialogPanel), 1);
    EXPECT_EQ(ctx.DrawsAt("blacks", r.dialogBack), 1);
    EXPECT_EQ(ctx.DrawsAt("blacks", r.dialogGetGolds), 1);
    const engine::DrawCommand* line = ctx.drawList().FindText("NO MORE GOLDENS!");
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->textColor, engine::Vec4(1.0f, 0.0f, 0.0f, 1.0f));
    EXPECT_EQ(ctx.DrawsAt("golden", r.gold), 0) << "nothing of the page or the top bar";
    EXPECT_EQ(ctx.DrawsAt("Aurstralia", r.tiles[kHomeRow][0]), 0);

    ctx.Click(r.noGoldLine);
    EXPECT_EQ(Menu::showmessage, 1) << "the line is no button";
    const int clicks = ctx.clicks();
    ctx.Click(r.dialogBack);
    EXPECT_EQ(Menu::showmessage, 0);
    EXPECT_EQ(ctx.clicks(), clicks);
    EXPECT_EQ(ctx.DrawsAt("Aurstralia", r.tiles[kHomeRow][0]), 1) << "the page is back";
}

TEST(MenuPurchases, GetGoldsAsksTheHostEveryTimeAndTheDialogStaysOpen) {
    MenuTestContext ctx(WithGold(0));
    OpenMatchUp(ctx);
    ctx.Click(ctx.rects().tiles[kOpponentRow][3]);
    for (int i = 1; i <= 3; ++i) {
        ctx.Click(ctx.rects().dialogGetGolds);
        EXPECT_EQ(ctx.hostCalls("callAD2"), i);
        EXPECT_EQ(Menu::showmessage, 1);
    }
    EXPECT_EQ(ctx.clicks(), 0);
}

TEST(MenuPurchases, ARewardClosesTheDialogAndRaisesTheCounterButBuysNothing) {
    MenuTestContext ctx(WithGold(150));
    OpenMatchUp(ctx);
    ctx.Click(ctx.rects().tiles[kHomeRow][1]);
    ASSERT_EQ(Menu::showmessage, 1);
    ctx.SendReward("100");
    ctx.Frames(1);
    EXPECT_EQ(Menu::showmessage, 0);
    EXPECT_EQ(InGameState_Script::golden, 250);
    EXPECT_TRUE(ctx.ShowsText("250"));
    EXPECT_EQ(Menu::country, 0) << "the tile must be pressed again";
    EXPECT_EQ(ctx.menu()->ownership[kHomeRow][1], 0);
    EXPECT_EQ(ctx.store().GetInt("golden"), 250) << "the reward is saved at once";

    ctx.Click(ctx.rects().tiles[kHomeRow][1]);
    EXPECT_EQ(Menu::country, 1);
    EXPECT_EQ(InGameState_Script::golden, 50);
}

TEST(MenuPurchases, ARewardSavedBeforeTheMenuReloadsIsKept) {
    MenuTestContext ctx(WithGold(30));
    ctx.SendReward("100");
    ctx.Frames(1);
    // The menu opens again (after a match, say) and reads the stored total.
    ctx.world().scenes().LoadScene(0);
    ctx.Frames(2);
    EXPECT_EQ(InGameState_Script::golden, 130);
}

}  // namespace
}  // namespace touchline::testing
