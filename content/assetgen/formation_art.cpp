// The eight formation tiles of the formation page: a small pitch seen from above with the home
// goal on the left, a dot at each of the ten outfield slots of the game's own formation table plus
// the keeper, and the shape's name.
#include <array>

#include "content/assetgen/art.hpp"
#include "content/assetgen/pixel_font.hpp"
#include "content/assetgen/ui_kit.hpp"
#include "game/common/pitch.hpp"
#include "game/players/formation_slots.hpp"

namespace assetgen {

namespace {

using namespace kit;

// Each tile's name, in the order of the formation table.
constexpr std::array<const char*, touchline::formation_slots::kFormations> kNames = {
    "4-4-2", "4-4-2", "4-4-2", "3-5-2", "4-3-3", "4-3-3", "4-5-1", "4-5-1"};

constexpr Box kField{8.0f, 7.0f, 102.0f, 57.0f};

Vec FieldPoint(float x, float z) {
    using namespace touchline::pitch;
    return {kField.x0 + (z + kHalfLength) / (2.0f * kHalfLength) * (kField.x1 - kField.x0),
            kField.y0 + (x + kHalfWidth) / (2.0f * kHalfWidth) * (kField.y1 - kField.y0)};
}

void Player(Canvas& c, Vec p, Color core) {
    c.Fill(Circle(p, 4.2f), Hex(0x0A0F16, 0.6f));
    c.Fill(Circle(p, 3.6f), kWhite);
    c.Fill(Circle(p, 2.5f), core);
}

void Tile(Canvas& c, int formation) {
    const Shape tile = RoundRect(Inset(c.box(), 1.0f), 10.0f);
    c.Fill(tile, Linear({0, 0}, {0, 80}, {{0.0f, Hex(0x2D8C38)}, {1.0f, Hex(0x1E6A29)}}));
    c.PushClip(tile);
    for (int i = 0; i < 8; i += 2) {
        const float w = (kField.x1 - kField.x0) / 8.0f;
        c.Fill(Rect({kField.x0 + w * float(i), kField.y0, kField.x0 + w * float(i + 1), kField.y1}),
               Hex(0xFFFFFF, 0.05f));
    }
    const Color line = Hex(0xFFFFFF, 0.7f);
    const float mid = (kField.x0 + kField.x1) * 0.5f;
    const float my = (kField.y0 + kField.y1) * 0.5f;
    const float boxDepth = touchline::pitch::kPenaltyAreaDepth / (2.0f * touchline::pitch::kHalfLength) *
                           (kField.x1 - kField.x0);
    // A round 20 m rather than the area's own half width: the tile is too small to tell.
    const float boxHalf = 20.0f / (2.0f * touchline::pitch::kHalfWidth) * (kField.y1 - kField.y0);
    c.Fill(UnionAll({Outline(Rect(kField), 1.0f), Bar({mid, kField.y0}, {mid, kField.y1}, 1.0f),
                     Ring({mid, my}, 6.0f, 1.0f),
                     Outline(Rect({kField.x0, my - boxHalf, kField.x0 + boxDepth, my + boxHalf}), 1.0f),
                     Outline(Rect({kField.x1 - boxDepth, my - boxHalf, kField.x1, my + boxHalf}), 1.0f)}),
           line);
    // The name on a dark strip along the bottom.
    c.Fill(Rect({0, 61, 110, 80}), Hex(0x0E1520, 0.82f));
    c.PopClip();
    c.Fill(Outline(RoundRect(Inset(c.box(), 1.5f), 9.5f), 1.5f), Hex(0xFFFFFF, 0.3f));
    Player(c, FieldPoint(0.0f, -50.0f), Hex(0x35C46A));  // the keeper
    for (const auto& s : touchline::formation_slots::kTable[formation])
        Player(c, FieldPoint(s.x, s.z), kHomeBlue);
    c.Fill(CentredText(kNames[formation], {55.0f, 71.0f}, 1.8f, 1.15f), kWhite);
}

template <int Index>
void FormationTile(Canvas& c) {
    Tile(c, Index);
}

constexpr std::array kRecipes = {
    PictureRecipe{"ra", FormationTile<0>}, PictureRecipe{"rb", FormationTile<1>},
    PictureRecipe{"rc", FormationTile<2>}, PictureRecipe{"rd", FormationTile<3>},
    PictureRecipe{"re", FormationTile<4>}, PictureRecipe{"rf", FormationTile<5>},
    PictureRecipe{"rg", FormationTile<6>}, PictureRecipe{"rh", FormationTile<7>},
};

}  // namespace

std::span<const PictureRecipe> FormationArt() { return kRecipes; }

}  // namespace assetgen
