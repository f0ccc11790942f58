#pragma once
// Where the menu draws each of its pictures and buttons, as pure functions of the screen and the
// sizes of the pictures. The menu draws with these, and tests and the front-end autopilot press
// exactly where a player would.
//
// W and H are the screen in pixels, W/2 and H/2 their whole halves, s the GUI scale (H / 500 in
// the menu). Rects are (x, y, width, height) in pixels from the top-left corner, y down.
//
// `inset` is the screen's safe-area insets (a phone's notch and corners): Compute lays the pages
// out in the safe area alone, and the single functions below lay out a screen without insets.
#include <array>

#include "engine/core/screen.hpp"
#include "engine/gui/gui_style.hpp"
#include "engine/resources/resources.hpp"
#include "game/common/teams.hpp"

namespace touchline::menu_layout {

using engine::ScreenRect;

struct Screen {
    int W = 0;
    int H = 0;
    float s = 1.0f;
    engine::SafeInsets inset{};
    // The safe area as a screen of its own, without insets.
    Screen Safe() const;
    float halfW() const { return static_cast<float>(W / 2); }
    float halfH() const { return static_cast<float>(H / 2); }
};

// A picture's size in pixels; zero when there is no picture.
struct Size {
    float w = 0.0f;
    float h = 0.0f;
};
Size SizeOf(const engine::Texture* texture);

// The two rows of the match-up page.
using teams::kHomeRow;
using teams::kOpponentRow;
using teams::Row;
inline constexpr int kSlots = teams::kPerRow;  // tiles in a row
inline constexpr int kFormations = 8;          // tiles on the formation page

// --- top bar, overlays, title ---
ScreenRect FullScreen(Screen m);
ScreenRect GoldCounter(Screen m, Size golden);
ScreenRect InstructionsPicture(Screen m, Size shuoming);
ScreenRect InfoButton(Screen m);
// The text size of the one-letter icons ("i", the instructions' "X"), which fits their round button.
int IconFontSize(Screen m);
// The instructions' close button, in the card's top-right corner.
ScreenRect InstructionsClose(Screen m, Size shuoming);
ScreenRect ForwardButton(Screen m, Size options);
int ForwardFontSize(Screen m);
ScreenRect BackIcon(Screen m, Size backs);
ScreenRect OptionsIcon(Screen m, Size options);
ScreenRect OptionsButton(Screen m, Size options);  // larger than the icon

// --- formation page: tile k of 0..7, four to a row; `own` is tile k's own picture ---
ScreenRect FormationPanel(Screen m, Size ra);
ScreenRect FormationTile(Screen m, int k, Size ra, Size own);
// The chosen tile's frame, a little larger than the tile so that its rim leaves the tile's label
// whole.
ScreenRect FormationFrame(Screen m, const ScreenRect& tile);

// --- match-up page; slots 1 to 4 from the left ---
float RowLine(Screen m, Row row);
Size TeamTileSize(Screen m, Size brizal);
ScreenRect RowPanel(Screen m, Row row, Size brizal);
ScreenRect VsEmblem(Screen m, Size vs);
ScreenRect TeamTile(Screen m, Row row, int slot, Size brizal);
// The side's name under its flag, and on a locked flag the lock and the price under it.
ScreenRect TeamName(Screen m, Row row, int slot, Size brizal);
ScreenRect LockIcon(Screen m, Row row, int slot, Size brizal);
ScreenRect PriceTag(Screen m, Row row, int slot, Size brizal);
// The text size of those small labels.
int LabelFontSize(Screen m);
// The gold total's text size, which fits its pill.
int CounterFontSize(Screen m);
ScreenRect LeftArrow(Screen m, Row row, Size aurstralia, Size brizal, Size front);
// Both arrows of a row take their top from the left arrow's picture.
ScreenRect RightArrow(Screen m, Row row, Size aurstralia, Size brizal, Size front, Size next);

// --- no-gold dialog ---
ScreenRect DialogPanel(Screen m);
ScreenRect NoGoldLine(Screen m);
// What the side costs and what the player has, under the line.
ScreenRect DialogPriceLine(Screen m);
// A text size of the dialog, given at scale 1.
int DialogFontSize(Screen m, int atScaleOne);
ScreenRect DialogBack(Screen m);
ScreenRect DialogGetGolds(Screen m);

// --- the notice of the first back press on the match-up page, low in the middle, and the size of
// its text ---
ScreenRect QuitNotice(Screen m);
int NoticeFontSize(Screen m);

// --- loading bar: its local y in a parent centred on the safe area, y up ---
float LoadingBarLocalY(Screen m);

// --- keyboard focus: the frame around the framed button, `grow` pixels larger on each side but
// kept on the screen, so a button at the screen's edge (the forward button) is framed whole ---
ScreenRect FocusFrame(Screen m, const ScreenRect& button, float grow);

// The sizes of every picture the layout depends on.
struct Art {
    Size golden, shuoming, OPTIONS, backs, ra, rb, rc, Brizal, Aurstralia, front, next, vs;
};

// Every rect of the menu at once, for a screen and its pictures: all in the safe area, but for
// `full`, the whole screen (a tap anywhere leaves the title).
struct MenuRects {
    ScreenRect full, gold, instructions, instructionsClose, info, forward, back, optionsIcon, optionsButton;
    ScreenRect formationPanel;
    std::array<ScreenRect, kFormations> formations;
    std::array<ScreenRect, 2> rowPanels;
    ScreenRect vs;
    std::array<std::array<ScreenRect, kSlots>, 2> tiles;  // [row][slot - 1]
    std::array<std::array<ScreenRect, kSlots>, 2> names, locks, prices;
    std::array<ScreenRect, 2> leftArrows, rightArrows;  // [row]
    ScreenRect dialogPanel, noGoldLine, dialogPriceLine, dialogBack, dialogGetGolds;
    ScreenRect quitNotice;

    // Every rect but `full`, for what applies to them all alike.
    template <class Fn>
    void ForEachPlaced(Fn&& fn) {
        for (ScreenRect* one : {&gold, &instructions, &instructionsClose, &info, &forward, &back,
                                &optionsIcon, &optionsButton, &formationPanel, &vs, &dialogPanel, &noGoldLine,
                                &dialogPriceLine, &dialogBack, &dialogGetGolds, &quitNotice}) {
            fn(*one);
        }
        for (ScreenRect& one : formations) fn(one);
        for (auto* pair : {&rowPanels, &leftArrows, &rightArrows}) {
            for (ScreenRect& one : *pair) fn(one);
        }
        for (auto* grid : {&tiles, &names, &locks, &prices}) {
            for (auto& row : *grid) {
                for (ScreenRect& one : row) fn(one);
            }
        }
    }
};
MenuRects Compute(Screen m, const Art& art);

// The GUI scale s for a W x H screen: H / 500 of its safe area, or less when the safe area is too
// narrow for the pages at that scale (a 4:3 window), so that every page keeps inside its width.
float FittingScale(int W, int H, const Art& art, const engine::SafeInsets& inset = {});

}  // namespace touchline::menu_layout
