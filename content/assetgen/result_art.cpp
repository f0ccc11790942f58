// The end-of-match and dialog pieces: backdrop, panel, cup and the dark buttons. The menu's
// no-gold dialog and lock overlay reuse them.
#include <array>

#include "content/assetgen/art.hpp"
#include "content/assetgen/ui_kit.hpp"

namespace assetgen {

namespace {

using namespace kit;

// Dims whatever is under it, darker towards the edges. Stretched over the screen or a tile.
void Backdrop(Canvas& c) {
    const Vec m = c.centre();
    c.Fill(
        Rect(c.box()),
        Radial(m, 182.0f,
               {{0.0f, Hex(0x060A10, 0.55f)}, {0.6f, Hex(0x060A10, 0.64f)}, {1.0f, Hex(0x04070B, 0.86f)}}));
}

// Light panel: the result texts on it are black.
void ResultPanel(Canvas& c) {
    const Box body = Inset(c.box(), 8.0f);
    Panel(c, body, 26.0f, Hex(0xFFFFFF), Hex(0xDCE4EE), Hex(0x8FA3BC, 0.9f), 8.0f);
    const Shape face = RoundRect(Inset(body, 1.5f), 24.5f);
    c.PushClip(face);
    c.Fill(Rect({body.x0, body.y0, body.x1, body.y0 + 16.0f}),
           Linear({body.x0, 0}, {body.x1, 0}, {{0.0f, kHomeBlue}, {0.5f, kTeal}, {1.0f, kHomeBlue}}));
    // A faint centre circle and halfway line, as a watermark behind the score.
    const Vec m = Centre(body);
    c.Fill(Union(Ring({m.x, m.y + 18.0f}, 70.0f, 3.0f), Bar({m.x, body.y0 + 16.0f}, {m.x, body.y1}, 3.0f)),
           Hex(0x1D2A3D, 0.06f));
    c.PopClip();
}

void Cup(Canvas& c) {
    const float cx = c.centre().x;
    const Paint metal =
        Linear({cx - 40.0f, 0}, {cx + 40.0f, 0},
               {{0.0f, Hex(0xFFE9A3)}, {0.3f, kGold}, {0.75f, Hex(0xD99A1E)}, {1.0f, kGoldDark}});
    const Shape bowl =
        Union(Rect({cx - 34.0f, 14.0f, cx + 34.0f, 40.0f}), Ellipse({cx, 40.0f}, 34.0f, 34.0f));
    const Shape cup = Intersect(bowl, Rect({cx - 40.0f, 14.0f, cx + 40.0f, 76.0f}));
    const Shape handles =
        Subtract(Union(Ring({cx - 36.0f, 38.0f}, 13.0f, 6.0f), Ring({cx + 36.0f, 38.0f}, 13.0f, 6.0f)),
                 Rect({cx - 34.0f, 10.0f, cx + 34.0f, 80.0f}));
    const Shape stem =
        Polygon({{cx - 6.0f, 74.0f}, {cx + 6.0f, 74.0f}, {cx + 9.0f, 96.0f}, {cx - 9.0f, 96.0f}});
    const Shape foot = RoundRect({cx - 22.0f, 94.0f, cx + 22.0f, 102.0f}, 3.0f);
    const Shape trophy = UnionAll({cup, handles, stem, foot});
    c.Shadow(trophy, {0.0f, 3.0f}, 6.0f, Hex(0x000000, 0.4f));
    c.Fill(trophy, metal);
    c.Fill(Ellipse({cx, 15.0f}, 34.0f, 5.0f), Hex(0x9A6A0C));  // the open top
    c.Fill(Ellipse({cx, 14.0f}, 30.0f, 3.0f), Hex(0x6E4A06));
    c.Fill(Star({cx, 42.0f}, 13.0f, 5.5f, 5), Hex(0xFFF6D8, 0.9f));
    c.Fill(Bar({cx - 20.0f, 24.0f}, {cx - 22.0f, 56.0f}, 5.0f), Hex(0xFFFFFF, 0.35f), 3.0f);  // glint
    const Box plinth{cx - 30.0f, 102.0f, cx + 30.0f, 122.0f};
    c.Fill(RoundRect(plinth, 4.0f),
           Linear({0, plinth.y0}, {0, plinth.y1}, {{0.0f, Hex(0x3B2A1E)}, {1.0f, Hex(0x1E140D)}}));
    c.Fill(RoundRect({cx - 14.0f, 108.0f, cx + 14.0f, 116.0f}, 1.5f), metal);
}

void DarkButton(Canvas& c) {
    const Box body = Inset(c.box(), 8.0f);
    Panel(c, body, 30.0f, Hex(0x33557F), Hex(0x121F33), Hex(0xFFFFFF, 0.22f), 7.0f);
    c.PushClip(RoundRect(body, 30.0f));
    c.Fill(Rect({body.x0 + 30.0f, body.y1 - 9.0f, body.x1 - 30.0f, body.y1 - 5.0f}),
           Linear({body.x0 + 30.0f, 0}, {body.x1 - 30.0f, 0},
                  {{0.0f, WithAlpha(kTeal, 0.0f)}, {0.5f, kTeal}, {1.0f, WithAlpha(kTeal, 0.0f)}}));
    c.PopClip();
}

constexpr std::array kRecipes = {
    PictureRecipe{"di", Backdrop},
    PictureRecipe{"baidi", ResultPanel},
    PictureRecipe{"cups", Cup},
    PictureRecipe{"blacks", DarkButton},
};

}  // namespace

std::span<const PictureRecipe> ResultArt() { return kRecipes; }

}  // namespace assetgen
