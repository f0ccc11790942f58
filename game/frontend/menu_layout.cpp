#include "game/frontend/menu_layout.hpp"

#include <algorithm>
#include <cmath>

namespace touchline::menu_layout {

Size SizeOf(const engine::Texture* texture) {
    if (texture == nullptr) return {};
    return {static_cast<float>(texture->width()), static_cast<float>(texture->height())};
}

Screen Screen::Safe() const {
    engine::Screen full{W, H, inset};
    return {static_cast<int>(full.safeWidth()), static_cast<int>(full.safeHeight()), s, {}};
}

ScreenRect FullScreen(Screen m) { return {0.0f, 0.0f, static_cast<float>(m.W), static_cast<float>(m.H)}; }

ScreenRect FocusFrame(Screen m, const ScreenRect& button, float grow) {
    const float x0 = std::max(0.0f, button.x - grow);
    const float y0 = std::max(0.0f, button.y - grow);
    const float x1 = std::min(static_cast<float>(m.W), button.xMax() + grow);
    const float y1 = std::min(static_cast<float>(m.H), button.yMax() + grow);
    return {x0, y0, x1 - x0, y1 - y0};
}

ScreenRect GoldCounter(Screen m, Size golden) {
    return {m.halfW() - 0.7f * m.s * golden.w, 20.0f, 1.4f * m.s * golden.w, 1.2f * m.s * golden.h};
}

ScreenRect InstructionsPicture(Screen m, Size shuoming) {
    return {m.halfW() - 0.4f * m.s * shuoming.w, m.halfH() - 0.4f * m.s * shuoming.h, 0.8f * m.s * shuoming.w,
            0.8f * m.s * shuoming.h};
}

ScreenRect InfoButton(Screen m) {
    return {static_cast<float>(m.W) - 10.0f - 40.0f * m.s, 10.0f, 40.0f * m.s, 40.0f * m.s};
}

int IconFontSize(Screen m) { return static_cast<int>(std::lround(26.0f * m.s)); }

ScreenRect InstructionsClose(Screen m, Size shuoming) {
    const ScreenRect card = InstructionsPicture(m, shuoming);
    const float side = 40.0f * m.s;
    const float inset = 14.0f * m.s;
    return {card.xMax() - side - inset, card.y + inset, side, side};
}

ScreenRect ForwardButton(Screen m, Size options) {
    // It grows with the scale, as the options icon beside which it stands: at fixed pixels its
    // label was a small word in a corner of a phone's screen.
    return {static_cast<float>(m.W) - 150.0f * m.s, static_cast<float>(m.H) - 2.0f * m.s * options.h - 10.0f,
            150.0f * m.s, 70.0f * m.s};
}

int ForwardFontSize(Screen m) { return static_cast<int>(std::lround(44.0f * m.s)); }

ScreenRect BackIcon(Screen m, Size backs) { return {0.0f, 0.0f, 1.4f * m.s * backs.w, 1.4f * m.s * backs.h}; }

ScreenRect OptionsIcon(Screen m, Size options) {
    return {10.0f, static_cast<float>(m.H) - 2.0f * m.s * options.h - 10.0f, 1.2f * m.s * options.w,
            1.2f * m.s * options.h};
}

ScreenRect OptionsButton(Screen m, Size options) {
    return {10.0f, static_cast<float>(m.H) - 2.0f * m.s * options.h - 10.0f, 2.0f * m.s * options.w,
            2.0f * m.s * options.h};
}

namespace {
Size FormationTileSize(Screen m, Size ra) { return {1.6f * m.s * ra.w, 1.6f * m.s * ra.h}; }
}  // namespace

ScreenRect FormationPanel(Screen m, Size ra) {
    const Size t = FormationTileSize(m, ra);
    const float pw = 4.0f * t.w + 70.0f;
    const float ph = 2.0f * t.h + 50.0f;
    return {m.halfW() - pw / 2.0f, m.halfH() - ph / 2.0f, pw, ph};
}

ScreenRect FormationTile(Screen m, int k, Size ra, Size own) {
    const Size t = FormationTileSize(m, ra);
    const ScreenRect panel = FormationPanel(m, ra);
    const int c = k % 4;
    const int r = k / 4;
    // Tiles 1 and 2 take their height from their own pictures.
    const float height = (k == 1 || k == 2) ? 1.6f * m.s * own.h : t.h;
    return {panel.x + 20.0f + static_cast<float>(c) * (t.w + 10.0f),
            panel.y + 20.0f + static_cast<float>(r) * (t.h + 10.0f), t.w, height};
}

ScreenRect FormationFrame(Screen m, const ScreenRect& tile) {
    const float grow = 5.0f * m.s;
    return {tile.x - grow, tile.y - grow, tile.width + 2.0f * grow, tile.height + 2.0f * grow};
}

float RowLine(Screen m, Row row) { return (row == kHomeRow ? 150.0f : 340.0f) * m.s; }

Size TeamTileSize(Screen m, Size brizal) { return {0.7f * m.s * brizal.w, 0.7f * m.s * brizal.h}; }

namespace {
// The tray's margins grow with the scale, as its rounded corners do: fixed pixels let the outer
// flags' corners poke through the rounding on a large screen. Below the flags it holds their names.
constexpr float kTraySide = 24.0f;
constexpr float kTrayTop = 16.0f;
constexpr float kNameGap = 4.0f;
constexpr float kNameHeight = 22.0f;
constexpr float kTrayBottom = kNameGap + kNameHeight + 8.0f;
}  // namespace

ScreenRect RowPanel(Screen m, Row row, Size brizal) {
    const Size t = TeamTileSize(m, brizal);
    const float left = m.halfW() - 2.0f * t.w - 10.0f - kTraySide * m.s;
    const float right = m.halfW() + 2.0f * t.w + 20.0f + kTraySide * m.s;
    const float top = RowLine(m, row) - t.h / 2.0f - kTrayTop * m.s;
    return {left, top, right - left, t.h + (kTrayTop + kTrayBottom) * m.s};
}

ScreenRect TeamName(Screen m, Row row, int slot, Size brizal) {
    const ScreenRect tile = TeamTile(m, row, slot, brizal);
    return {tile.x, tile.yMax() + kNameGap * m.s, tile.width, kNameHeight * m.s};
}

ScreenRect LockIcon(Screen m, Row row, int slot, Size brizal) {
    const ScreenRect tile = TeamTile(m, row, slot, brizal);
    const float side = 0.5f * tile.height;
    return {tile.x + (tile.width - side) / 2.0f, tile.y + 0.1f * tile.height, side, side};
}

ScreenRect PriceTag(Screen m, Row row, int slot, Size brizal) {
    const ScreenRect tile = TeamTile(m, row, slot, brizal);
    return {tile.x, tile.y + 0.6f * tile.height, tile.width, 0.32f * tile.height};
}

int LabelFontSize(Screen m) { return static_cast<int>(std::lround(20.0f * m.s)); }

int CounterFontSize(Screen m) { return static_cast<int>(std::lround(30.0f * m.s)); }

ScreenRect VsEmblem(Screen m, Size vs) {
    // Between the rows, which hang from the top at the scale: on a screen too narrow for the
    // height's scale the rows sit higher than the screen's middle, and the emblem goes with them.
    const float y = std::min(m.halfH(), 250.0f * m.s);
    return {m.halfW() - 0.3f * m.s * vs.w, y - 0.3f * m.s * vs.h, 0.6f * m.s * vs.w, 0.6f * m.s * vs.h};
}

ScreenRect TeamTile(Screen m, Row row, int slot, Size brizal) {
    const Size t = TeamTileSize(m, brizal);
    const float lefts[kSlots] = {m.halfW() - 2.0f * t.w - 10.0f, m.halfW() - t.w, m.halfW() + 10.0f,
                                 m.halfW() + t.w + 20.0f};
    return {lefts[slot - 1], RowLine(m, row) - t.h / 2.0f, t.w, t.h};
}

namespace {
float ArrowTop(Screen m, Row row, Size aurstralia, Size brizal, Size arrow) {
    return RowLine(m, row) - 0.35f * m.s * aurstralia.h + 0.35f * m.s * brizal.h - 0.56f * m.s * arrow.h;
}
// Both arrows stand this far out from the middle of the screen, less the arrow's own part.
float ArrowReach(Screen m, Size aurstralia) { return m.halfW() - 1.4f * m.s * aurstralia.w - 10.0f; }
}  // namespace

ScreenRect LeftArrow(Screen m, Row row, Size aurstralia, Size brizal, Size front) {
    return {ArrowReach(m, aurstralia) - m.s * front.w, ArrowTop(m, row, aurstralia, brizal, front),
            1.12f * m.s * front.w, 1.12f * m.s * front.h};
}

ScreenRect RightArrow(Screen m, Row row, Size aurstralia, Size brizal, Size front, Size next) {
    // The top is measured with the left arrow's picture, so both arrows of a row line up.
    return {static_cast<float>(m.W) - (ArrowReach(m, aurstralia) - 0.5f * m.s * next.w),
            ArrowTop(m, row, aurstralia, brizal, front), 1.12f * m.s * next.w, 1.12f * m.s * next.h};
}

ScreenRect DialogPanel(Screen m) {
    return {m.halfW() - 260.0f * m.s, m.halfH() - 150.0f * m.s, 520.0f * m.s, 300.0f * m.s};
}

// The dialog's line and buttons grow with the scale, as its panel does: at fixed pixels they were
// a small island in the middle of the panel on a phone's screen.
ScreenRect NoGoldLine(Screen m) {
    return {m.halfW() - 200.0f * m.s, m.halfH() - 60.0f * m.s, 400.0f * m.s, 70.0f * m.s};
}

ScreenRect DialogBack(Screen m) {
    return {m.halfW() - 230.0f * m.s, m.halfH() + 60.0f * m.s, 180.0f * m.s, 70.0f * m.s};
}

ScreenRect DialogPriceLine(Screen m) {
    return {m.halfW() - 230.0f * m.s, m.halfH() + 12.0f * m.s, 460.0f * m.s, 40.0f * m.s};
}

ScreenRect DialogGetGolds(Screen m) {
    return {m.halfW() + 50.0f * m.s, m.halfH() + 60.0f * m.s, 180.0f * m.s, 70.0f * m.s};
}

int DialogFontSize(Screen m, int atScaleOne) {
    return static_cast<int>(std::lround(static_cast<float>(atScaleOne) * m.s));
}

ScreenRect QuitNotice(Screen m) {
    const float w = 360.0f * m.s;
    const float h = 44.0f * m.s;
    return {m.halfW() - w / 2.0f, static_cast<float>(m.H) - h - 28.0f * m.s, w, h};
}

int NoticeFontSize(Screen m) { return static_cast<int>(std::lround(22.0f * m.s)); }

float LoadingBarLocalY(Screen m) { return 60.0f - m.Safe().halfH(); }

namespace {

MenuRects ComputeWithoutInsets(Screen m, const Art& art) {
    MenuRects r;
    r.full = FullScreen(m);
    r.gold = GoldCounter(m, art.golden);
    r.instructions = InstructionsPicture(m, art.shuoming);
    r.instructionsClose = InstructionsClose(m, art.shuoming);
    r.info = InfoButton(m);
    r.forward = ForwardButton(m, art.OPTIONS);
    r.back = BackIcon(m, art.backs);
    r.optionsIcon = OptionsIcon(m, art.OPTIONS);
    r.optionsButton = OptionsButton(m, art.OPTIONS);
    r.formationPanel = FormationPanel(m, art.ra);
    for (int k = 0; k < kFormations; ++k) {
        r.formations[k] = FormationTile(m, k, art.ra, k == 1 ? art.rb : k == 2 ? art.rc : art.ra);
    }
    for (const Row row : {kHomeRow, kOpponentRow}) {
        r.rowPanels[row] = RowPanel(m, row, art.Brizal);
        for (int slot = 1; slot <= kSlots; ++slot) {
            r.tiles[row][slot - 1] = TeamTile(m, row, slot, art.Brizal);
            r.names[row][slot - 1] = TeamName(m, row, slot, art.Brizal);
            r.locks[row][slot - 1] = LockIcon(m, row, slot, art.Brizal);
            r.prices[row][slot - 1] = PriceTag(m, row, slot, art.Brizal);
        }
        r.leftArrows[row] = LeftArrow(m, row, art.Aurstralia, art.Brizal, art.front);
        r.rightArrows[row] = RightArrow(m, row, art.Aurstralia, art.Brizal, art.front, art.next);
    }
    r.vs = VsEmblem(m, art.vs);
    r.dialogPanel = DialogPanel(m);
    r.noGoldLine = NoGoldLine(m);
    r.dialogPriceLine = DialogPriceLine(m);
    r.dialogBack = DialogBack(m);
    r.dialogGetGolds = DialogGetGolds(m);
    r.quitNotice = QuitNotice(m);
    return r;
}

}  // namespace

MenuRects Compute(Screen m, const Art& art) {
    MenuRects r = ComputeWithoutInsets(m.Safe(), art);
    const engine::Screen full{m.W, m.H, m.inset};
    const float dx = full.safeLeft();
    const float dy = full.safeTop();
    r.ForEachPlaced([dx, dy](ScreenRect& one) {
        one.x += dx;
        one.y += dy;
    });
    r.full = FullScreen(m);
    return r;
}

namespace {

// Whether every rect but the whole screen keeps inside the screen's width.
bool FitsAcross(Screen m, const Art& art) {
    const MenuRects r = Compute(m, art);
    const float width = static_cast<float>(m.W);
    bool fits = true;
    const auto check = [&fits, width](const ScreenRect& rect) {
        fits = fits && rect.x >= 0.0f && rect.xMax() <= width;
    };
    for (const ScreenRect& rect :
         {r.gold, r.instructions, r.info, r.forward, r.back, r.optionsIcon, r.optionsButton, r.formationPanel,
          r.vs, r.dialogPanel, r.noGoldLine, r.dialogBack, r.dialogGetGolds}) {
        check(rect);
    }
    for (const ScreenRect& rect : r.formations) check(rect);
    for (int row = 0; row < 2; ++row) {
        check(r.rowPanels[row]);
        check(r.leftArrows[row]);
        check(r.rightArrows[row]);
        for (const ScreenRect& rect : r.tiles[row]) check(rect);
    }
    return fits;
}

}  // namespace

float FittingScale(int fullW, int fullH, const Art& art, const engine::SafeInsets& inset) {
    const Screen safe = Screen{fullW, fullH, 1.0f, inset}.Safe();
    const int W = safe.W;
    const int H = safe.H;
    const float byHeight = static_cast<float>(H) / 500.0f;
    if (FitsAcross({W, H, byHeight}, art)) return byHeight;
    // Every rect grows steadily with the scale: halve the interval down to the widest that fits.
    float fits = 0.0f;
    float spills = byHeight;
    for (int i = 0; i < 24; ++i) {
        const float mid = (fits + spills) / 2.0f;
        (FitsAcross({W, H, mid}, art) ? fits : spills) = mid;
    }
    return fits;
}

}  // namespace touchline::menu_layout
