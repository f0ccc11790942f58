// The menu's rects, worked out by hand for two screens from the formulas of each page.
#include <gtest/gtest.h>

#include <string>

#include "game/frontend/menu_layout.hpp"

namespace touchline::menu_layout {
namespace {

void ExpectRect(const ScreenRect& got, const ScreenRect& want, const char* what) {
    EXPECT_NEAR(got.x, want.x, 1e-3f) << what;
    EXPECT_NEAR(got.y, want.y, 1e-3f) << what;
    EXPECT_NEAR(got.width, want.width, 1e-3f) << what;
    EXPECT_NEAR(got.height, want.height, 1e-3f) << what;
}

// A 1001 x 501 screen at scale 1: the halves are whole pixels, 500 and 250.
constexpr Screen kOdd{1001, 501, 1.0f};
const Art kArt{{150, 44}, {560, 340}, {44, 44},   {40, 40}, {110, 80}, {110, 90},
               {110, 70}, {200, 100}, {220, 120}, {48, 40}, {50, 40},  {96, 96}};

TEST(MenuLayout, TopBarAndOverlays) {
    const MenuRects r = Compute(kOdd, kArt);
    ExpectRect(r.full, {0, 0, 1001, 501}, "full screen");
    ExpectRect(r.gold, {500 - 105, 20, 210, 52.8f}, "gold counter");
    ExpectRect(r.instructions, {500 - 224, 250 - 136, 448, 272}, "instructions");
    ExpectRect(r.info, {1001 - 10 - 40, 10, 40, 40}, "info");
    ExpectRect(r.forward, {1001 - 150, 501 - 88 - 10, 150, 70}, "forward");
    ExpectRect(r.back, {0, 0, 56, 56}, "back icon");
    ExpectRect(r.optionsIcon, {10, 501 - 88 - 10, 52.8f, 52.8f}, "options icon");
    ExpectRect(r.optionsButton, {10, 501 - 88 - 10, 88, 88}, "options button");
}

TEST(MenuLayout, FormationTilesFourToARowWithTilesOneAndTwoTheirOwnHeight) {
    const MenuRects r = Compute(kOdd, kArt);
    const float tw = 176, th = 128;
    const float pw = 4 * tw + 70, ph = 2 * th + 50;
    ExpectRect(r.formationPanel, {500 - pw / 2, 250 - ph / 2, pw, ph}, "panel");
    const float px = 500 - pw / 2 + 20, py = 250 - ph / 2 + 20;
    ExpectRect(r.formations[0], {px, py, tw, th}, "tile 0");
    ExpectRect(r.formations[1], {px + tw + 10, py, tw, 144}, "tile 1");
    ExpectRect(r.formations[2], {px + 2 * (tw + 10), py, tw, 112}, "tile 2");
    ExpectRect(r.formations[7], {px + 3 * (tw + 10), py + th + 10, tw, th}, "tile 7");
}

TEST(MenuLayout, MatchUpRowsArrowsAndEmblem) {
    const Screen m{1000, 500, 2.0f};
    const MenuRects r = Compute(m, kArt);
    const float tw = 280, th = 140;  // 0.7 x 2 x Brizal
    // The tray's margins scale: 24 at the sides, 16 above, and below the names (4 + 22 + 8).
    ExpectRect(r.rowPanels[kHomeRow], {500 - 2 * tw - 10 - 48, 300 - th / 2 - 32, 4 * tw + 30 + 96, th + 100},
               "home panel");
    ExpectRect(r.names[kHomeRow][1], {500 - tw, 300 + th / 2 + 8, tw, 44}, "home 2's name");
    ExpectRect(r.tiles[kHomeRow][0], {500 - 2 * tw - 10, 300 - th / 2, tw, th}, "home 1");
    ExpectRect(r.tiles[kHomeRow][1], {500 - tw, 300 - th / 2, tw, th}, "home 2");
    ExpectRect(r.tiles[kHomeRow][2], {510, 300 - th / 2, tw, th}, "home 3");
    ExpectRect(r.tiles[kOpponentRow][3], {500 + tw + 20, 680 - th / 2, tw, th}, "opponent 4");
    ExpectRect(r.vs, {500 - 57.6f, 250 - 57.6f, 115.2f, 115.2f}, "vs");
    // Arrows: 1.4 s tw(Aurstralia) = 616, th(Aurstralia) 120 against th(Brizal) 100, front 40 high.
    const float ya = 300 - 0.7f * 120 + 0.7f * 100 - 1.12f * 40;
    ExpectRect(r.leftArrows[kHomeRow], {500 - 616 - 10 - 96, ya, 107.52f, 89.6f}, "home left");
    ExpectRect(r.rightArrows[kHomeRow], {1000 - (500 - 616 - 10 - 50), ya, 112, 89.6f}, "home right");
}

// The panel, its line and its buttons all grow with the scale, so they keep their places in it.
TEST(MenuLayout, TheDialogScalesWholeFromTheScreensCentre) {
    const Screen m{1000, 500, 2.0f};
    const MenuRects r = Compute(m, kArt);
    ExpectRect(r.dialogPanel, {500 - 520, 250 - 300, 1040, 600}, "panel");
    ExpectRect(r.noGoldLine, {100, 130, 800, 140}, "line");
    ExpectRect(r.dialogPriceLine, {40, 274, 920, 80}, "price line");
    ExpectRect(r.dialogBack, {40, 370, 360, 140}, "BACK");
    ExpectRect(r.dialogGetGolds, {600, 370, 360, 140}, "Get Golds");
    const MenuRects one = Compute(kOdd, kArt);
    ExpectRect(one.dialogBack, {270, 310, 180, 70}, "BACK at scale 1");
    EXPECT_EQ(LoadingBarLocalY(m), 60.0f - 250.0f);
    EXPECT_EQ(LoadingBarLocalY(kOdd), 60.0f - 250.0f) << "the whole half of 501";
}

// The focus frame grows round its button, but never off the screen: the forward button reaches
// the right edge, and a frame half off the screen reads as a fault.
TEST(MenuLayout, TheFocusFrameStaysOnTheScreen) {
    const Screen m{1000, 500, 1.0f};
    struct Case {
        const char* what;
        ScreenRect button;
        ScreenRect frame;
    };
    const Case cases[] = {
        {"in the middle", {400, 200, 100, 50}, {394, 194, 112, 62}},
        {"at the right edge", {850, 400, 150, 70}, {844, 394, 156, 82}},
        {"at the top-left corner", {0, 0, 56, 56}, {0, 0, 62, 62}},
        {"at the bottom edge", {10, 440, 60, 60}, {4, 434, 72, 66}},
    };
    for (const Case& c : cases) ExpectRect(FocusFrame(m, c.button, 6.0f), c.frame, c.what);
}

// The widest parts of the pages: the match-up rows with their arrows and the formation panel.
bool PagesFitAcross(Screen m) {
    const MenuRects r = Compute(m, kArt);
    const float w = static_cast<float>(m.W);
    return r.leftArrows[kHomeRow].x >= 0.0f && r.rightArrows[kHomeRow].xMax() <= w &&
           r.rowPanels[kHomeRow].x >= 0.0f && r.rowPanels[kHomeRow].xMax() <= w &&
           r.formationPanel.x >= 0.0f && r.formationPanel.xMax() <= w;
}

// A landscape screen keeps the scale of its height; a narrower one (4:3) gets the largest scale at
// which the pages still keep inside it, rather than arrows and panels cut off at the sides.
TEST(MenuLayout, TheScaleFollowsTheHeightUnlessThePagesWouldSpillOffTheSides) {
    struct Case {
        int W, H;
        bool byHeight;
    };
    const Case cases[] = {{1280, 720, true},  {2400, 1080, true}, {1920, 1080, true},
                          {1024, 768, false}, {800, 600, false},  {640, 480, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.W) + "x" + std::to_string(c.H));
        const float s = FittingScale(c.W, c.H, kArt);
        const float byHeight = static_cast<float>(c.H) / 500.0f;
        EXPECT_TRUE(PagesFitAcross({c.W, c.H, s}));
        // The emblem stays between the rows.
        const MenuRects r = Compute({c.W, c.H, s}, kArt);
        EXPECT_GE(r.vs.y, r.rowPanels[kHomeRow].yMax() - 1.0f);
        EXPECT_LE(r.vs.yMax(), r.rowPanels[kOpponentRow].y + 1.0f);
        if (c.byHeight) {
            EXPECT_FLOAT_EQ(s, byHeight);
        } else {
            EXPECT_LT(s, byHeight);
            EXPECT_FALSE(PagesFitAcross({c.W, c.H, s * 1.01f})) << "no larger scale would do";
        }
    }
}

}  // namespace
}  // namespace touchline::menu_layout

namespace touchline::menu_layout {
namespace {

// A phone with a notch, rounded corners and a home bar: every page lies in its safe area, at the
// scale of the safe area's height or less, and a tap anywhere still leaves the title.
TEST(MenuLayout, EveryPageKeepsToTheSafeArea) {
    struct Case {
        int W, H;
        engine::SafeInsets inset;
    };
    const Case cases[] = {{844, 390, {47, 0, 34, 21}},
                          {844, 390, {34, 0, 47, 21}},
                          {2400, 1080, {132, 0, 96, 63}},
                          {2400, 1080, {0, 80, 0, 0}},
                          {1024, 768, {60, 20, 60, 20}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.W) + "x" + std::to_string(c.H) + " less " +
                     std::to_string(static_cast<int>(c.inset.left)) + "," +
                     std::to_string(static_cast<int>(c.inset.top)));
        const float s = FittingScale(c.W, c.H, kArt, c.inset);
        EXPECT_LE(s, static_cast<float>(c.H - c.inset.top - c.inset.bottom) / 500.0f);
        const MenuRects r = Compute({c.W, c.H, s, c.inset}, kArt);
        ExpectRect(r.full, {0, 0, static_cast<float>(c.W), static_cast<float>(c.H)}, "full screen");
        const auto inside = [&](const ScreenRect& rect) {
            return rect.x >= c.inset.left - 1e-3f && rect.y >= c.inset.top - 1e-3f &&
                   rect.xMax() <= static_cast<float>(c.W) - c.inset.right + 1e-3f &&
                   rect.yMax() <= static_cast<float>(c.H) - c.inset.bottom + 1e-3f;
        };
        for (const ScreenRect& rect : {r.gold, r.info, r.forward, r.back, r.optionsIcon, r.optionsButton,
                                       r.vs, r.formationPanel, r.dialogPanel, r.dialogBack, r.dialogGetGolds,
                                       r.instructions, r.instructionsClose, r.quitNotice}) {
            EXPECT_TRUE(inside(rect))
                << rect.x << ", " << rect.y << ", " << rect.width << " x " << rect.height;
        }
        for (const ScreenRect& rect : r.formations) EXPECT_TRUE(inside(rect));
        for (int row = 0; row < 2; ++row) {
            EXPECT_TRUE(inside(r.rowPanels[row]));
            EXPECT_TRUE(inside(r.leftArrows[row]));
            EXPECT_TRUE(inside(r.rightArrows[row]));
            for (const ScreenRect& rect : r.tiles[row]) EXPECT_TRUE(inside(rect));
        }
    }
}

// Without insets the pages are where they always were.
TEST(MenuLayout, NoInsetsLeaveThePagesAlone) {
    const MenuRects plain = Compute(kOdd, kArt);
    const MenuRects none = Compute({kOdd.W, kOdd.H, kOdd.s, {}}, kArt);
    ExpectRect(none.back, plain.back, "back icon");
    ExpectRect(none.forward, plain.forward, "forward");
    ExpectRect(none.tiles[kHomeRow][0], plain.tiles[kHomeRow][0], "first tile");
    EXPECT_FLOAT_EQ(FittingScale(1280, 720, kArt, {}), FittingScale(1280, 720, kArt));
}

}  // namespace
}  // namespace touchline::menu_layout
