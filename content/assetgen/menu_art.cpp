// The menu's small pieces: icons, the gold counter, the VS emblem, panels, selection frames and
// the option sliders.
#include <array>
#include <cmath>
#include <vector>

#include "content/assetgen/art.hpp"
#include "content/assetgen/pixel_font.hpp"
#include "content/assetgen/ui_kit.hpp"

namespace assetgen {

namespace {

using namespace kit;

constexpr float kPi = 3.14159265358979f;

void Coin(Canvas& c, Vec m, float r) {
    c.Fill(Circle(m, r), Linear({m.x - r, m.y - r}, {m.x + r, m.y + r},
                                {{0.0f, Hex(0xFFF0B0)}, {0.45f, kGold}, {1.0f, kGoldDark}}));
    c.Fill(Ring(m, r * 0.72f, r * 0.12f), Hex(0x9C6A08, 0.8f));
    c.Fill(Star(m, r * 0.5f, r * 0.22f, 5), Hex(0xFFF6D8));
}

void GoldCounter(Canvas& c) {
    const Box body = Inset(c.box(), 2.0f);
    const float r = (body.y1 - body.y0) * 0.5f;
    Panel(c, body, r, WithAlpha(kSlateLight, 0.95f), WithAlpha(kInk, 0.95f), Hex(0xF6C445, 0.55f), 0.0f);
    Coin(c, {body.x0 + r, c.centre().y}, r - 4.0f);
}

void VsEmblem(Canvas& c) {
    const Vec m = c.centre();
    Disc(c, m, 44.0f, kSlateLight, kInk, kGold, 4.0f);
    const Shape text = CentredText("VS", {m.x, m.y + 1.0f}, 5.0f, 1.2f);
    c.Shadow(text, {0.0f, 2.0f}, 3.0f, Hex(0x000000, 0.6f));
    c.Fill(text, Linear({0, m.y - 18.0f}, {0, m.y + 18.0f}, {{0.0f, Hex(0xFFF2BF)}, {1.0f, kGold}}));
}

void PageArrow(Canvas& c, bool right) {
    const Vec m = c.centre();
    Disc(c, m, 21.0f, Hex(0xFFFFFF, 0.96f), Hex(0xD3DCE8, 0.96f), Hex(0x0E1520, 0.25f), 1.5f);
    c.Fill(Chevron({m.x + (right ? 2.0f : -2.0f), m.y}, 18.0f, right, 5.0f), kSlate);
}
void NextArrow(Canvas& c) { PageArrow(c, true); }
void PreviousArrow(Canvas& c) { PageArrow(c, false); }

void DarkIcon(Canvas& c) {
    Disc(c, c.centre(), c.width() * 0.5f - 2.0f, WithAlpha(kSlateLight, 0.95f), WithAlpha(kInk, 0.95f),
         Hex(0xFFFFFF, 0.8f), 2.0f);
}

void BackIcon(Canvas& c) {
    DarkIcon(c);
    const Vec m = c.centre();
    c.Fill(Arrow({m.x + 10.0f, m.y}, {m.x - 11.0f, m.y}, 4.0f, 15.0f, 9.0f), kWhite);
}

void OptionsIcon(Canvas& c) {
    DarkIcon(c);
    const Vec m = c.centre();
    std::vector<Shape> gear{Circle(m, 10.0f)};
    for (int i = 0; i < 8; ++i) {
        const float a = float(i) * kPi / 4.0f;
        gear.push_back(Bar({m.x, m.y}, {m.x + std::cos(a) * 14.0f, m.y + std::sin(a) * 14.0f}, 5.5f));
    }
    c.Fill(Subtract(UnionAll(std::move(gear)), Circle(m, 4.5f)), kWhite);
}

void Padlock(Canvas& c) {
    const float cx = c.centre().x;
    const Shape shackle = Union(Intersect(Ring({cx, 26.0f}, 14.0f, 7.0f), Rect({0, 0, 64, 26})),
                                Union(Bar({cx - 14.0f, 26.0f}, {cx - 14.0f, 34.0f}, 7.0f),
                                      Bar({cx + 14.0f, 26.0f}, {cx + 14.0f, 34.0f}, 7.0f)));
    c.Fill(shackle, Linear({cx - 18.0f, 0}, {cx + 18.0f, 0}, {{0.0f, Hex(0xE8EDF3)}, {1.0f, Hex(0x8893A3)}}));
    const Box body{cx - 22.0f, 30.0f, cx + 22.0f, 60.0f};
    c.Shadow(RoundRect(body, 6.0f), {0.0f, 2.0f}, 4.0f, Hex(0x000000, 0.4f));
    c.Fill(RoundRect(body, 6.0f),
           Linear({0, body.y0}, {0, body.y1}, {{0.0f, Hex(0xFFE08A)}, {1.0f, kGoldDark}}));
    c.Fill(Union(Circle({cx, 42.0f}, 4.5f),
                 Polygon({{cx - 2.5f, 43.0f}, {cx + 2.5f, 43.0f}, {cx + 3.5f, 53.0f}, {cx - 3.5f, 53.0f}})),
           Hex(0x3A2606));
}

void RowPanel(Canvas& c) {
    Panel(c, Inset(c.box(), 2.0f), 18.0f, Hex(0x1D2A3D, 0.62f), Hex(0x0E1520, 0.74f), Hex(0xFFFFFF, 0.22f),
          0.0f);
}

// A frame laid over a tile: clear inside, a glow outside, the colour and a white inner line.
void Frame(Canvas& c, Color color) {
    const Box edge = Inset(c.box(), 5.0f);
    c.Fill(Outline(RoundRect(edge, 12.0f), 10.0f), WithAlpha(color, 0.55f), 8.0f);
    c.Fill(Outline(RoundRect(edge, 12.0f), 6.0f), color);
    c.Fill(Outline(RoundRect(Inset(edge, 3.5f), 9.0f), 1.5f), Hex(0xFFFFFF, 0.85f));
}
void HomeFrame(Canvas& c) { Frame(c, Hex(0xFF5A36)); }
void AwayFrame(Canvas& c) { Frame(c, Hex(0x33D6F0)); }

void OptionsPanel(Canvas& c) {
    const Box body = Inset(c.box(), 6.0f);
    Panel(c, body, 22.0f, WithAlpha(kSlateLight, 0.97f), WithAlpha(kInk, 0.97f), Hex(0xFFFFFF, 0.25f), 6.0f);
    c.PushClip(RoundRect(Inset(body, 1.5f), 20.5f));
    c.Fill(Rect({body.x0, body.y0, body.x1, body.y0 + 44.0f}),
           Linear({0, body.y0}, {0, body.y0 + 44.0f}, {{0.0f, Hex(0x25D9C4)}, {1.0f, Hex(0x129C8C)}}));
    c.PopClip();
    c.Fill(CentredText("OPTIONS", {c.centre().x, body.y0 + 23.0f}, 3.0f, 1.15f), kWhite);
}

// The keyboard's focus: a gold line with a glow, drawn a little outside the focused button.
void FocusFrame(Canvas& c) {
    const Box edge = Inset(c.box(), 6.0f);
    c.Fill(Outline(RoundRect(edge, 14.0f), 8.0f), WithAlpha(kGold, 0.45f), 6.0f);
    c.Fill(Outline(RoundRect(edge, 14.0f), 4.0f), kGold);
}

void SliderTrack(Canvas& c) {
    const Box body = Inset(c.box(), 3.0f);
    c.Fill(RoundRect(body, 9.0f), Hex(0x0A1018, 0.85f));
    c.Fill(Outline(RoundRect(Inset(body, 0.75f), 8.25f), 1.5f), Hex(0xFFFFFF, 0.2f));
}

void SliderFill(Canvas& c) {
    const Box body = Inset(c.box(), 5.0f);
    c.Fill(RoundRect(body, 7.0f),
           Linear({body.x0, 0}, {body.x1, 0}, {{0.0f, Hex(0x129C8C)}, {1.0f, Hex(0x3CEBD5)}}));
    c.Fill(RoundRect({body.x0 + 3.0f, body.y0 + 1.0f, body.x1 - 3.0f, body.y0 + 5.0f}, 2.0f),
           Hex(0xFFFFFF, 0.35f));
}

void SliderKnob(Canvas& c) { Disc(c, c.centre(), 19.0f, kWhite, Hex(0xD3DCE8), kTeal, 4.0f); }

constexpr std::array kRecipes = {
    PictureRecipe{"golden", GoldCounter},
    PictureRecipe{"vs", VsEmblem},
    PictureRecipe{"next", NextArrow},
    PictureRecipe{"font", PreviousArrow},
    PictureRecipe{"backs", BackIcon},
    PictureRecipe{"OPTIONS", OptionsIcon},
    PictureRecipe{"lock", Padlock},
    PictureRecipe{"p1", RowPanel},
    PictureRecipe{"red", HomeFrame},
    PictureRecipe{"freshd", AwayFrame},
    PictureRecipe{"menu/options_panel", OptionsPanel},
    PictureRecipe{"menu/focus_frame", FocusFrame},
    PictureRecipe{"menu/slider_track", SliderTrack},
    PictureRecipe{"menu/slider_fill", SliderFill},
    PictureRecipe{"menu/slider_knob", SliderKnob},
};

}  // namespace

std::span<const PictureRecipe> MenuArt() { return kRecipes; }

}  // namespace assetgen
