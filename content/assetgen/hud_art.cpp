// The match HUD: score bar, pause icon, the two bars over the players' heads, and the two ground
// decals (ball shadow, selection marker).
#include <array>

#include "content/assetgen/art.hpp"
#include "content/assetgen/ui_kit.hpp"

namespace assetgen {

namespace {

using namespace kit;

void ScoreBar(Canvas& c) {
    const Box body = Inset(c.box(), 3.0f);
    const float radius = (body.y1 - body.y0) * 0.5f;
    const Shape pill = RoundRect(body, radius);
    c.Fill(Grow(pill, 2.0f), Hex(0x000000, 0.35f), 4.0f);
    c.Fill(pill, Linear({0, body.y0}, {0, body.y1},
                        {{0.0f, WithAlpha(kSlateLight, 0.94f)},
                         {0.55f, WithAlpha(kSlate, 0.94f)},
                         {1.0f, WithAlpha(kInk, 0.96f)}}));
    // Accent: teal end caps and a hairline along the bottom, kept inside the pill.
    c.PushClip(pill);
    c.Fill(Rect({body.x0, body.y0, body.x0 + 44.0f, body.y1}),
           Linear({body.x0, 0}, {body.x0 + 44.0f, 0}, {{0.0f, kTeal}, {1.0f, WithAlpha(kTeal, 0.0f)}}));
    c.Fill(Rect({body.x1 - 44.0f, body.y0, body.x1, body.y1}),
           Linear({body.x1, 0}, {body.x1 - 44.0f, 0}, {{0.0f, kTeal}, {1.0f, WithAlpha(kTeal, 0.0f)}}));
    c.Fill(Rect({body.x0 + radius, body.y1 - 7.0f, body.x1 - radius, body.y1 - 4.0f}),
           Linear({body.x0 + radius, 0}, {body.x1 - radius, 0},
                  {{0.0f, WithAlpha(kTeal, 0.0f)}, {0.5f, kTeal}, {1.0f, WithAlpha(kTeal, 0.0f)}}));
    c.Fill(Rect({body.x0, body.y0, body.x1, body.y0 + (body.y1 - body.y0) * 0.45f}),
           Linear({0, body.y0}, {0, body.y0 + 34.0f},
                  {{0.0f, Hex(0xFFFFFF, 0.12f)}, {1.0f, Hex(0xFFFFFF, 0.0f)}}));
    c.PopClip();
    c.Fill(Outline(RoundRect(Inset(body, 1.0f), radius - 1.0f), 2.0f), Hex(0xFFFFFF, 0.18f));
}

void PauseIcon(Canvas& c) {
    const Vec m = c.centre();
    Disc(c, m, 28.0f, WithAlpha(kSlateLight, 0.92f), WithAlpha(kInk, 0.92f), Hex(0xFFFFFF, 0.85f), 2.5f);
    c.Fill(RoundRect({m.x - 10.0f, m.y - 11.0f, m.x - 3.5f, m.y + 11.0f}, 2.0f), kWhite);
    c.Fill(RoundRect({m.x + 3.5f, m.y - 11.0f, m.x + 10.0f, m.y + 11.0f}, 2.0f), kWhite);
}

// A thin framed bar; the GUI stretches it to the current value, so the frame stays at the ends.
void Bar(Canvas& c, Color from, Color to) {
    const Box frame = Inset(c.box(), 0.5f);
    c.Fill(RoundRect(frame, 4.5f), Hex(0x0B1118, 0.9f));
    const Box fill = Inset(frame, 1.5f);
    c.Fill(RoundRect(fill, 3.0f), Linear({fill.x0, 0}, {fill.x1, 0}, {{0.0f, from}, {1.0f, to}}));
    c.Fill(RoundRect({fill.x0 + 1.0f, fill.y0, fill.x1 - 1.0f, fill.y0 + 2.5f}, 1.2f), Hex(0xFFFFFF, 0.45f));
}

void ShotBar(Canvas& c) { Bar(c, Hex(0xF0592A), Hex(0xFFD23F)); }
void StaminaBar(Canvas& c) { Bar(c, Hex(0x1FA84A), Hex(0xA6EC5C)); }

void BallShadow(Canvas& c) {
    const Vec m = c.centre();
    c.Fill(Circle(m, 31.0f),
           Radial(m, 31.0f,
                  {{0.0f, Hex(0x000000, 0.6f)}, {0.45f, Hex(0x000000, 0.45f)}, {1.0f, Hex(0x000000, 0.0f)}}));
}

// Lies on the grass under the steered player; the notch at the top points along his steering.
void SelectionRing(Canvas& c) {
    const Vec m = c.centre();
    c.Fill(Ring(m, 46.0f, 16.0f), Hex(0xFFE066, 0.35f), 10.0f);
    const Shape ring = Ring(m, 46.0f, 7.0f);
    const Shape notch = Polygon({{m.x, m.y - 62.0f}, {m.x - 12.0f, m.y - 47.0f}, {m.x + 12.0f, m.y - 47.0f}});
    c.Fill(Union(ring, notch), Hex(0xFFD23F));
    c.Fill(Ring(m, 46.0f, 2.0f), Hex(0xFFF4C2));
}

// At the screen's edge when the steered player is off it: the ring's yellow, pointing his way.
void EdgeArrow(Canvas& c, Vec toward) {
    const Vec m = c.centre();
    const Vec side{-toward.y, toward.x};
    const auto at = [&](float along, float across) {
        return Vec{m.x + toward.x * along + side.x * across, m.y + toward.y * along + side.y * across};
    };
    const Shape arrow = Polygon({at(28.0f, 0.0f), at(2.0f, 20.0f), at(2.0f, 8.0f), at(-22.0f, 8.0f),
                                 at(-22.0f, -8.0f), at(2.0f, -8.0f), at(2.0f, -20.0f)});
    c.Fill(Grow(arrow, 3.5f), Hex(0x10161E, 0.8f), 2.0f);
    c.Fill(arrow, Hex(0xFFD23F));
}

void EdgeArrowLeft(Canvas& c) { EdgeArrow(c, {-1.0f, 0.0f}); }
void EdgeArrowRight(Canvas& c) { EdgeArrow(c, {1.0f, 0.0f}); }
void EdgeArrowUp(Canvas& c) { EdgeArrow(c, {0.0f, -1.0f}); }
void EdgeArrowDown(Canvas& c) { EdgeArrow(c, {0.0f, 1.0f}); }

constexpr std::array kRecipes = {
    PictureRecipe{"score", ScoreBar},
    PictureRecipe{"pause", PauseIcon},
    PictureRecipe{"hud/bar_shot", ShotBar},
    PictureRecipe{"hud/bar_stamina", StaminaBar},
    PictureRecipe{"fx/ball_shadow", BallShadow},
    PictureRecipe{"fx/selection_ring", SelectionRing},
    PictureRecipe{"hud/edge_arrow_left", EdgeArrowLeft},
    PictureRecipe{"hud/edge_arrow_right", EdgeArrowRight},
    PictureRecipe{"hud/edge_arrow_up", EdgeArrowUp},
    PictureRecipe{"hud/edge_arrow_down", EdgeArrowDown},
};

}  // namespace

std::span<const PictureRecipe> HudArt() { return kRecipes; }

}  // namespace assetgen
