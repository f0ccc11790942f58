// The menu's full pictures: the title screen, the plain background and the instructions card.
#include <array>
#include <vector>

#include "content/assetgen/art.hpp"
#include "content/assetgen/pixel_font.hpp"
#include "content/assetgen/rng.hpp"
#include "content/assetgen/ui_kit.hpp"
#include "game/common/pitch.hpp"

namespace assetgen {

namespace {

using namespace kit;
using namespace touchline::pitch;

// The title's pitch, seen from behind the halfway line toward the far goal: ground point (x, d)
// with x metres across and d metres ahead of the camera.
constexpr float kHorizonY = 255.0f;
constexpr float kDepthScale = 2200.0f;
constexpr float kWidthScale = 529.0f;
constexpr float kFarLine = 60.0f;  // depth of the far goal line

Vec Ground(float x, float d) { return {480.0f + x * kWidthScale / d, kHorizonY + kDepthScale / d}; }

// A painted line on the grass between two ground points, `width` metres wide, in perspective.
Shape GroundLine(float x0, float d0, float x1, float d1, float width) {
    const float hw = width * 0.5f;
    // Lines run either along the pitch (same x) or across it (same depth).
    if (x0 == x1) {
        return Polygon({Ground(x0 - hw, d0), Ground(x0 + hw, d0), Ground(x1 + hw, d1), Ground(x1 - hw, d1)});
    }
    return Polygon({Ground(x0, d0 - hw), Ground(x1, d1 - hw), Ground(x1, d1 + hw), Ground(x0, d0 + hw)});
}

void Floodlight(Canvas& c, Vec top) {
    c.Fill(Circle(top, 230.0f),
           Radial(top, 230.0f,
                  {{0.0f, Hex(0xDDEBFF, 0.45f)}, {0.3f, Hex(0x9CC0FF, 0.16f)}, {1.0f, Hex(0x9CC0FF, 0.0f)}}));
    c.Fill(Bar({top.x, top.y + 20.0f}, {top.x, 230.0f}, 6.0f), Hex(0x0A1020));
    c.Fill(RoundRect({top.x - 34.0f, top.y - 16.0f, top.x + 34.0f, top.y + 18.0f}, 4.0f), Hex(0x0A1020));
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 5; ++col) {
            const Vec lamp{top.x - 26.0f + float(col) * 13.0f, top.y - 9.0f + float(row) * 10.0f};
            c.Fill(Circle(lamp, 4.0f), Hex(0xF4F8FF));
        }
    }
}

void Stand(Canvas& c) {
    const Shape stand =
        Polygon({{0, 206}, {240, 196}, {480, 192}, {720, 196}, {960, 206}, {960, 300}, {0, 300}});
    c.Fill(stand, Linear({0, 192}, {0, 300}, {{0.0f, Hex(0x16223A)}, {1.0f, Hex(0x0A101E)}}));
    // The crowd: a haze of small coloured dots.
    Rng rng(0x7A11);
    const std::array<Color, 5> shirts = {Hex(0xE8453C), Hex(0x2E7CF0), Hex(0xF6C445), Hex(0xFFFFFF),
                                         Hex(0x1FC8B4)};
    c.PushClip(Grow(stand, -6.0f));
    for (int i = 0; i < 2600; ++i) {
        const Vec p{rng.Range(0.0f, 960.0f), rng.Range(196.0f, 292.0f)};
        c.Fill(Circle(p, rng.Range(0.8f, 1.6f)), shirts[rng.Next() % shirts.size()], 1.0f,
               rng.Range(0.25f, 0.6f));
    }
    c.PopClip();
    c.Fill(Rect({0, 286, 960, 292}), Hex(0x223354));  // advertising board edge
}

void Pitch(Canvas& c) {
    const float nearD = 6.4f;
    const Shape field =
        Polygon({Ground(-60, kFarLine), Ground(60, kFarLine), Ground(60, nearD), Ground(-60, nearD)});
    c.Fill(field, kGrass);
    for (float d = kFarLine; d > nearD; d -= 6.0f) {
        if (int(d / 6.0f) % 2 != 0) continue;
        c.Fill(Polygon({Ground(-60, d), Ground(60, d), Ground(60, d - 3.0f), Ground(-60, d - 3.0f)}),
               kGrassLight);
    }
    const float w = 0.15f;
    const float side = kHalfWidth;
    const float penaltyX = kPenaltyAreaHalfWidth;
    const float penaltyD = kFarLine - kPenaltyAreaDepth;
    const float goalAreaX = kGoalAreaHalfWidth;
    const float goalAreaD = kFarLine - kGoalAreaDepth;
    std::vector<Shape> lines{GroundLine(-side, kFarLine, side, kFarLine, w),
                             GroundLine(-side, kFarLine, -side, nearD, w),
                             GroundLine(side, kFarLine, side, nearD, w),
                             // Penalty area and goal area.
                             GroundLine(-penaltyX, kFarLine, -penaltyX, penaltyD, w),
                             GroundLine(penaltyX, kFarLine, penaltyX, penaltyD, w),
                             GroundLine(-penaltyX, penaltyD, penaltyX, penaltyD, w),
                             GroundLine(-goalAreaX, kFarLine, -goalAreaX, goalAreaD, w),
                             GroundLine(goalAreaX, kFarLine, goalAreaX, goalAreaD, w),
                             GroundLine(-goalAreaX, goalAreaD, goalAreaX, goalAreaD, w)};
    c.Fill(UnionAll(std::move(lines)), Hex(0xFFFFFF, 0.85f));
    const Vec spot = Ground(0, kFarLine - kPenaltySpotDistance);
    c.Fill(Ellipse(spot, 2.5f, 1.0f), Hex(0xFFFFFF, 0.85f));
    // The far goal: net, then posts and bar.
    const Vec left = Ground(-kGoalHalfWidth, kFarLine);
    const Vec right = Ground(kGoalHalfWidth, kFarLine);
    const float high = kGoalHeight * kWidthScale / kFarLine;
    c.Fill(Rect({left.x, left.y - high, right.x, left.y}), Hex(0xDDE6F0, 0.25f));
    c.Fill(UnionAll({Bar({left.x, left.y}, {left.x, left.y - high}, 2.0f),
                     Bar({right.x, right.y}, {right.x, right.y - high}, 2.0f),
                     Bar({left.x - 1.0f, left.y - high}, {right.x + 1.0f, right.y - high}, 2.0f)}),
           kWhite);
}

void TitleScreen(Canvas& c) {
    c.Fill(Rect(c.box()), Linear({0, 0}, {0, 300}, {{0.0f, Hex(0x070E1F)}, {1.0f, Hex(0x1B3566)}}));
    Floodlight(c, {140.0f, 70.0f});
    Floodlight(c, {820.0f, 70.0f});
    Stand(c);
    Pitch(c);
    c.Fill(Ellipse({480.0f, 468.0f}, 52.0f, 12.0f), Hex(0x000000, 0.35f), 10.0f);
    Ball(c, {480.0f, 424.0f}, 44.0f);
    // Darken the edges so the lettering and the ball stand out.
    c.Fill(Rect(c.box()),
           Radial({480.0f, 270.0f}, 620.0f,
                  {{0.0f, Hex(0x000000, 0.0f)}, {0.6f, Hex(0x000000, 0.0f)}, {1.0f, Hex(0x000000, 0.55f)}}));
    const Shape title = CentredText("TOUCHLINE", {480.0f, 118.0f}, 9.0f, 1.15f);
    c.Fill(Grow(title, 6.0f), Hex(0x1FC8B4, 0.35f), 14.0f);
    c.Shadow(title, {0.0f, 5.0f}, 6.0f, Hex(0x000000, 0.6f));
    c.Fill(title, Linear({0, 86}, {0, 150}, {{0.0f, kWhite}, {1.0f, Hex(0xBFF5EE)}}));
    c.Fill(RoundRect({330.0f, 166.0f, 630.0f, 171.0f}, 2.5f),
           Linear({330, 0}, {630, 0},
                  {{0.0f, WithAlpha(kTeal, 0.0f)}, {0.5f, kTeal}, {1.0f, WithAlpha(kTeal, 0.0f)}}));
    const Box pill{340.0f, 490.0f, 620.0f, 526.0f};
    c.Fill(RoundRect(pill, 18.0f), Hex(0x0E1520, 0.7f));
    c.Fill(Outline(RoundRect(Inset(pill, 0.75f), 17.25f), 1.5f), Hex(0xFFFFFF, 0.35f));
    c.Fill(CentredText("TAP TO START", Centre(pill), 3.0f, 1.1f), kWhite);
}

void Background(Canvas& c) {
    c.Fill(Rect(c.box()), Linear({0, 0}, {256, 144}, {{0.0f, Hex(0x145A2A)}, {1.0f, Hex(0x0E1A33)}}));
    for (int i = 0; i < 8; i += 2) {
        c.Fill(Rect({float(i) * 32.0f, 0, float(i + 1) * 32.0f, 144}), Hex(0xFFFFFF, 0.03f));
    }
}

// One column of the instructions: the control's picture, its name, the touch and the key.
void HowTo(Canvas& c, std::string_view picture, float cx, float size, std::string_view name,
           std::string_view touch, std::string_view key) {
    const Canvas icon = PaintPicture(picture);
    c.Paste(icon, {cx - size * 0.5f, 136.0f - size * 0.5f}, size / float(icon.width()));
    c.Fill(CentredText(name, {cx, 212.0f}, 3.5f, 1.1f), kWhite);
    c.Fill(CentredText(touch, {cx, 238.0f}, 2.0f, 1.1f), Hex(0xD5DEEA));
    c.Fill(CentredText(key, {cx, 256.0f}, 2.0f, 1.1f), Hex(0x8A9BB2));
}

void Instructions(Canvas& c) {
    const Box body = Inset(c.box(), 8.0f);
    Panel(c, body, 24.0f, WithAlpha(kSlateLight, 0.97f), WithAlpha(kInk, 0.97f), Hex(0xFFFFFF, 0.25f), 8.0f);
    c.Fill(CentredText("HOW TO PLAY", {280.0f, 44.0f}, 4.0f, 1.15f), kGold);
    c.Fill(RoundRect({60.0f, 66.0f, 500.0f, 68.0f}, 1.0f), Hex(0xFFFFFF, 0.15f));
    // The stick is shown as its ring with the knob resting in it.
    const Canvas ring = PaintPicture("joystick_base");
    c.Paste(ring, {58.0f, 84.0f}, 104.0f / float(ring.width()));
    HowTo(c, "controls/joystick_knob", 110.0f, 60.0f, "MOVE", "DRAG THE STICK", "ARROW KEYS");
    HowTo(c, "controls/pass_button", 280.0f, 104.0f, "PASS", "TAP", "SPACE");
    HowTo(c, "controls/shoot_button", 450.0f, 104.0f, "SHOOT", "HOLD, RELEASE", "LEFT CTRL");
    c.Fill(RoundRect({60.0f, 274.0f, 500.0f, 276.0f}, 1.0f), Hex(0xFFFFFF, 0.15f));
    // The rest of the game, a line each: what it is, then how.
    const struct {
        std::string_view what, how;
    } rules[] = {
        {"SHOOT HARDER", "HOLD SHOOT LONGER"},
        {"TACKLE", "HOLD PASS AS YOU REACH THE BALL"},
        {"THROW-IN, CORNER", "AIM WITH STICK, PASS TAKES IT"},
        {"PAUSE", "THE PAUSE ICON, P OR BACK"},
    };
    constexpr float kCell = 1.7f;
    constexpr float kSplit = 196.0f;  // the whats end here, the hows start a little after
    float y = 298.0f;
    for (const auto& rule : rules) {
        const float top = y - TextHeight(kCell) * 0.5f;
        c.Fill(Text(rule.what, {kSplit - TextWidth(rule.what, kCell), top}, kCell, 1.1f), kGold);
        c.Fill(Text(rule.how, {kSplit + 14.0f, top}, kCell, 1.1f), Hex(0xD5DEEA));
        y += 24.0f;
    }
    c.Fill(RoundRect({60.0f, 388.0f, 500.0f, 390.0f}, 1.0f), Hex(0xFFFFFF, 0.15f));
    c.Fill(CentredText("EACH GOAL EARNS 10 GOLD", {280.0f, 410.0f}, 2.5f, 1.1f), kTeal);
}

constexpr std::array kRecipes = {
    PictureRecipe{"bakl", TitleScreen},
    PictureRecipe{"bg", Background},
    PictureRecipe{"getball", Instructions},
};

}  // namespace

std::span<const PictureRecipe> MenuScreenArt() { return kRecipes; }

}  // namespace assetgen
