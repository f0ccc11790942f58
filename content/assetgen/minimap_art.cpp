// The minimap and its markers. The map covers the pitch's minimap extent (the mapping the player
// markers use) and draws the pitch's own lines, so a marker sits on the map where the player
// stands on the pitch.
#include <array>

#include "content/assetgen/art.hpp"
#include "content/assetgen/manifest.hpp"
#include "content/assetgen/ui_kit.hpp"
#include "game/common/pitch.hpp"

namespace assetgen {

namespace {

using namespace kit;
using namespace touchline::pitch;

// World (x, z) to map pixels.
Vec MapPoint(float x, float z) {
    return {(z - kMinimapMinZ) * kMapPixelsPerMetre, (x - kMinimapMinX) * kMapPixelsPerMetre};
}
float Metres(float m) { return m * kMapPixelsPerMetre; }
// A box between two world corners.
Box MapBox(float x0, float z0, float x1, float z1) {
    const Vec a = MapPoint(x0, z0);
    const Vec b = MapPoint(x1, z1);
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

Shape Line(Box b, float width) { return Outline(Rect(b), width); }

void PitchEnd(std::vector<Shape>& lines, float side) {
    const float line = side * kHalfLength;
    const float penaltyEdge = line - side * kPenaltyAreaDepth;
    const Vec spot = MapPoint(0.0f, line - side * kPenaltySpotDistance);
    lines.push_back(Line(MapBox(-kPenaltyAreaHalfWidth, line, kPenaltyAreaHalfWidth, penaltyEdge), 1.8f));
    lines.push_back(
        Line(MapBox(-kGoalAreaHalfWidth, line, kGoalAreaHalfWidth, line - side * kGoalAreaDepth), 1.8f));
    lines.push_back(Circle(spot, 1.1f));
    // The arc outside the penalty area: the part of the spot's circle beyond the area's edge.
    const Box beyond = MapBox(-20.0f, penaltyEdge, 20.0f, line - side * 30.0f);
    lines.push_back(Intersect(Ring(spot, Metres(kCentreCircleRadius), 1.8f), Rect(beyond)));
}

void Minimap(Canvas& c) {
    const Shape frame = RoundRect(c.box(), 9.0f);
    c.Fill(frame, Hex(0x1F5E27, 0.92f));
    c.PushClip(frame);
    // Mowing stripes across the length of the pitch.
    const int stripes = 14;
    const float stripe = 2.0f * kHalfLength / float(stripes);
    for (int i = 0; i < stripes; ++i) {
        const float z0 = -kHalfLength + stripe * float(i);
        c.Fill(Rect(MapBox(-kHalfWidth, z0, kHalfWidth, z0 + stripe)),
               WithAlpha(i % 2 == 0 ? kGrass : kGrassLight, 0.94f));
    }
    std::vector<Shape> lines;
    lines.push_back(Line(MapBox(-kHalfWidth, -kHalfLength, kHalfWidth, kHalfLength), 2.0f));
    lines.push_back(Bar(MapPoint(-kHalfWidth, 0.0f), MapPoint(kHalfWidth, 0.0f), 1.8f));
    lines.push_back(Ring(MapPoint(0.0f, 0.0f), Metres(kCentreCircleRadius), 1.8f));
    lines.push_back(Circle(MapPoint(0.0f, 0.0f), 1.4f));
    PitchEnd(lines, -1.0f);
    PitchEnd(lines, 1.0f);
    c.Fill(UnionAll(std::move(lines)), Hex(0xFFFFFF, 0.9f));
    c.PopClip();
    c.Fill(Outline(RoundRect(Inset(c.box(), 1.0f), 8.0f), 2.0f), Hex(0x0B1A10, 0.8f));
    // Goals last, over the frame: the margin behind the goal lines is barely a metre and a half.
    for (float side : {-1.0f, 1.0f}) {
        c.Fill(Rect(MapBox(-kGoalHalfWidth, side * kHalfLength, kGoalHalfWidth, side * (kHalfLength + 1.3f))),
               Hex(0xFFFFFF, 0.95f));
    }
}

// Markers are drawn 6 to 8 pixels wide, so they are bold: a dark edge for the grass, a white
// rim and a saturated core.
void Marker(Canvas& c, Color core) {
    const Vec m = c.centre();
    c.Fill(Circle(m, 15.0f), Hex(0x0A0F16, 0.75f));
    c.Fill(Circle(m, 13.5f), kWhite);
    c.Fill(Circle(m, 10.0f),
           Radial({m.x - 3.0f, m.y - 3.0f}, 14.0f, {{0.0f, Mix(core, kWhite, 0.35f)}, {1.0f, core}}));
}

void HomeMarker(Canvas& c) { Marker(c, kHomeBlue); }
void AwayMarker(Canvas& c) { Marker(c, kAwayRed); }
void SteeredMarker(Canvas& c) {
    Marker(c, Hex(0xFFD400));
    c.Fill(Circle(c.centre(), 4.0f), Hex(0x1A1A1A));
}

constexpr std::array kRecipes = {
    PictureRecipe{"map", Minimap},
    PictureRecipe{"self", HomeMarker},
    PictureRecipe{"dian", AwayMarker},
    PictureRecipe{"balls", SteeredMarker},
};

}  // namespace

std::span<const PictureRecipe> MinimapArt() { return kRecipes; }

}  // namespace assetgen
