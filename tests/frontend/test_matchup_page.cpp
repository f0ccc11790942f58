// The match-up page: the two rows of flags, their second pages, the selection frames, the locks.
#include <gtest/gtest.h>

#include <string>

#include "game/match/in_game_state_script.hpp"
#include "tests/support/menu_test_context.hpp"

namespace touchline::testing {
namespace {

using menu_layout::kHomeRow;
using menu_layout::kOpponentRow;
using menu_layout::Row;

constexpr const char* kFlags[2][4] = {{"Aurstralia", "Brizal", "Argentina", "England"},
                                      {"Germany", "France", "Mexico", "Spain"}};
constexpr const char* kPlaceholders[2][4] = {{"Peru", "Poland", "Portugal", "Sweden"},
                                             {"Korea", "Iceland", "Russia", "Serbia"}};
constexpr const char* kFrames[2] = {"red", "freshd"};  // home row, opponent row

class MatchUpPage : public ::testing::Test {
protected:
    void Open(MenuTestContext& ctx) {
        Menu::flag = 0;
        ctx.Frames(1);
        r = ctx.rects();
    }
    int Dims(MenuTestContext& ctx, Row row, int index) { return ctx.DrawsAt("di", r.tiles[row][index]); }
    menu_layout::MenuRects r;
};

TEST_F(MatchUpPage, AnEmptyStoreFramesAustraliaAndGermanyAndDimsTheRest) {
    MenuTestContext ctx;
    Open(ctx);
    EXPECT_EQ(ctx.DrawsAt("p1", r.rowPanels[kHomeRow]), 1);
    EXPECT_EQ(ctx.DrawsAt("p1", r.rowPanels[kOpponentRow]), 1);
    EXPECT_EQ(ctx.DrawsAt("vs", r.vs), 1);
    for (const Row row : {kHomeRow, kOpponentRow}) {
        EXPECT_EQ(ctx.DrawsAt("font", r.leftArrows[row]), 1);
        EXPECT_EQ(ctx.DrawsAt("next", r.rightArrows[row]), 1);
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(kFlags[row][i]);
            EXPECT_EQ(ctx.DrawsAt(kFlags[row][i], r.tiles[row][i]), 1);
            EXPECT_EQ(Dims(ctx, row, i), i == 0 ? 0 : 1);
            EXPECT_EQ(ctx.DrawsAt(kFrames[row], r.tiles[row][i]), i == 0 ? 1 : 0);
        }
    }
}

TEST_F(MatchUpPage, OwnedSidesShowUndimmed) {
    MenuTestContext::Options options;
    options.ints = {{"baxi", 1}, {"England_lock", 1}, {"faguo", 1}, {"Spain_lock", 1}};
    MenuTestContext ctx(options);
    Open(ctx);
    const int dims[2][4] = {{0, 0, 1, 0}, {0, 0, 1, 0}};
    for (const Row row : {kHomeRow, kOpponentRow}) {
        for (int i = 0; i < 4; ++i) EXPECT_EQ(Dims(ctx, row, i), dims[row][i]) << kFlags[row][i];
    }
}

// Every flag has its side's name under it; a locked one carries the lock and the price, and the
// second page, where nothing is on offer, neither.
TEST_F(MatchUpPage, FlagsShowTheirNamesAndLockedOnesTheLockAndThePrice) {
    constexpr const char* kNames[2][4] = {{"Australia", "Brazil", "Argentina", "England"},
                                          {"Germany", "France", "Mexico", "Spain"}};
    MenuTestContext::Options options;
    options.ints = {{"baxi", 1}, {"Mexico_lock", 1}};
    MenuTestContext ctx(options);
    Open(ctx);
    const bool locked[2][4] = {{false, false, true, true}, {false, true, false, true}};
    const auto textAt = [&ctx](const engine::ScreenRect& rect) -> std::string {
        for (const engine::DrawCommand& c : ctx.drawList().commands()) {
            if (c.kind == engine::DrawCommand::Kind::Text && c.rect == rect) return c.text;
        }
        return "";
    };
    for (const Row row : {kHomeRow, kOpponentRow}) {
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(kNames[row][i]);
            EXPECT_EQ(textAt(r.names[row][i]), kNames[row][i]);
            EXPECT_EQ(ctx.DrawsAt("lock", r.locks[row][i]), locked[row][i] ? 1 : 0);
            EXPECT_EQ(textAt(r.prices[row][i]), locked[row][i] ? "200" : "");
        }
    }
    ctx.Click(r.rightArrows[kHomeRow]);
    EXPECT_EQ(textAt(r.names[kHomeRow][2]), "");
    EXPECT_EQ(ctx.DrawsAt("lock", r.locks[kHomeRow][2]), 0);
    EXPECT_EQ(textAt(r.names[kOpponentRow][3]), "Spain") << "the other row stays";
}

TEST_F(MatchUpPage, TheSecondPageDimsEveryTileFramesNoneAndLocksStillShow) {
    MenuTestContext ctx;
    Open(ctx);
    ctx.Click(r.rightArrows[kHomeRow]);
    ctx.Click(r.leftArrows[kOpponentRow]);
    ASSERT_EQ(ctx.menu()->pagea, 1);
    ASSERT_EQ(ctx.menu()->pageb, 1);
    for (const Row row : {kHomeRow, kOpponentRow}) {
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(kPlaceholders[row][i]);
            EXPECT_EQ(ctx.DrawsAt(kPlaceholders[row][i], r.tiles[row][i]), 1);
            // Slots 3 and 4 carry their side's lock as well; slot 2's lock is for page 0 only.
            EXPECT_EQ(Dims(ctx, row, i), i >= 2 ? 2 : 1);
            EXPECT_EQ(ctx.DrawsAt(kFrames[row], r.tiles[row][i]), 0);
        }
    }
}

TEST_F(MatchUpPage, AnArrowFlipsOnlyItsOwnRowAndBothArrowsOfARowDoTheSame) {
    MenuTestContext ctx;
    Open(ctx);
    Menu& menu = *ctx.menu();
    struct Press {
        engine::ScreenRect rect;
        int pagea, pageb;
    };
    const Press presses[] = {{r.leftArrows[kHomeRow], 1, 0},
                             {r.rightArrows[kHomeRow], 0, 0},
                             {r.rightArrows[kOpponentRow], 0, 1},
                             {r.leftArrows[kOpponentRow], 0, 0}};
    int clicks = ctx.clicks();
    for (const Press& p : presses) {
        ctx.Click(p.rect);
        EXPECT_EQ(menu.pagea, p.pagea);
        EXPECT_EQ(menu.pageb, p.pageb);
        EXPECT_EQ(ctx.clicks(), ++clicks);
    }
}

TEST_F(MatchUpPage, PressesOnTheSecondPageChooseNothingAndOnlySomeClick) {
    MenuTestContext::Options options;
    options.ints = {{"golden", 1000}};
    MenuTestContext ctx(options);
    Open(ctx);
    ctx.Click(r.rightArrows[kHomeRow]);
    ctx.Click(r.rightArrows[kOpponentRow]);
    // Home slots 1 and 2 and opponent slot 1 still have a button there: it only clicks.
    const int clicks[2][4] = {{1, 1, 0, 0}, {1, 0, 0, 0}};
    for (const Row row : {kHomeRow, kOpponentRow}) {
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(kPlaceholders[row][i]);
            const int before = ctx.clicks();
            ctx.Click(r.tiles[row][i]);
            EXPECT_EQ(ctx.clicks(), before + clicks[row][i]);
        }
    }
    EXPECT_EQ(Menu::country, 0);
    EXPECT_EQ(Menu::visit, 0);
    EXPECT_EQ(InGameState_Script::golden, 1000) << "nothing bought";
    EXPECT_EQ(Menu::showmessage, 0);

    ctx.Click(r.leftArrows[kHomeRow]);
    EXPECT_EQ(ctx.DrawsAt("red", r.tiles[kHomeRow][0]), 1) << "framed again on page 0";
}

TEST_F(MatchUpPage, TheChoiceMovesTheFrameAndSurvivesAPageFlip) {
    MenuTestContext::Options options;
    options.ints = {{"Mexico_lock", 1}, {"Argentina_lock", 1}};
    MenuTestContext ctx(options);
    Open(ctx);
    ctx.Click(r.tiles[kHomeRow][2]);
    ctx.Click(r.tiles[kOpponentRow][2]);
    EXPECT_EQ(Menu::country, 2);
    EXPECT_EQ(Menu::visit, 2);
    EXPECT_EQ(ctx.DrawsAt("red", r.tiles[kHomeRow][2]), 1);
    EXPECT_EQ(ctx.DrawsAt("freshd", r.tiles[kOpponentRow][2]), 1);
    EXPECT_EQ(ctx.DrawsAt("red", r.tiles[kHomeRow][0]), 0);
    ctx.Click(r.rightArrows[kHomeRow]);
    ctx.Click(r.rightArrows[kHomeRow]);
    EXPECT_EQ(Menu::country, 2);
    ctx.Click(r.tiles[kHomeRow][0]);
    EXPECT_EQ(Menu::country, 0);
}

}  // namespace
}  // namespace touchline::testing
