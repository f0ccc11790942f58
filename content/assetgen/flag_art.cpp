// The team flags of the match-up page, simplified but recognisable, each on a tile with rounded
// corners, a light sheen and a thin edge. All share one size, which sets the page's tile size.
#include <array>
#include <cmath>
#include <initializer_list>
#include <vector>

#include "content/assetgen/art.hpp"
#include "content/assetgen/pixel_font.hpp"
#include "content/assetgen/ui_kit.hpp"

namespace assetgen {

namespace {

using namespace kit;

struct Area {
    Box b;
    float w() const { return b.x1 - b.x0; }
    float h() const { return b.y1 - b.y0; }
    // A point at fractions of the width and height.
    Vec at(float fx, float fy) const { return {b.x0 + w() * fx, b.y0 + h() * fy}; }
};

void Stripes(Canvas& c, const Area& f, bool vertical, std::initializer_list<std::pair<float, Color>> bands) {
    float total = 0.0f;
    for (const auto& band : bands) total += band.first;
    float start = 0.0f;
    for (const auto& [weight, color] : bands) {
        const float end = start + weight / total;
        // Bands overlap by a pixel so no seam of the background shows between them.
        c.Fill(Rect(vertical ? Box{f.b.x0 + f.w() * start, f.b.y0, f.b.x0 + f.w() * end + 1.0f, f.b.y1}
                             : Box{f.b.x0, f.b.y0 + f.h() * start, f.b.x1, f.b.y0 + f.h() * end + 1.0f}),
               color);
        start = end;
    }
}

void Cross(Canvas& c, Vec centre, const Area& f, float width, Color color) {
    c.Fill(Union(Rect({f.b.x0, centre.y - width * 0.5f, f.b.x1, centre.y + width * 0.5f}),
                 Rect({centre.x - width * 0.5f, f.b.y0, centre.x + width * 0.5f, f.b.y1})),
           color);
}

void UnionJack(Canvas& c, Box canton) {
    const Area a{canton};
    const float h = a.h();
    c.PushClip(Rect(canton));
    c.Fill(Rect(canton), Hex(0x012169));
    const Vec tl{canton.x0, canton.y0}, tr{canton.x1, canton.y0}, bl{canton.x0, canton.y1},
        br{canton.x1, canton.y1};
    c.Fill(Union(Bar(tl, br, h * 0.2f), Bar(tr, bl, h * 0.2f)), kWhite);
    c.Fill(Union(Bar(tl, br, h * 0.07f), Bar(tr, bl, h * 0.07f)), Hex(0xC8102E));
    Cross(c, a.at(0.5f, 0.5f), a, h / 3.0f, kWhite);
    Cross(c, a.at(0.5f, 0.5f), a, h / 5.0f, Hex(0xC8102E));
    c.PopClip();
}

void Australia(Canvas& c, const Area& f) {
    c.Fill(Rect(f.b), Hex(0x00247D));
    UnionJack(c, {f.b.x0, f.b.y0, f.b.x0 + f.w() * 0.5f, f.b.y0 + f.h() * 0.5f});
    const float h = f.h();
    c.Fill(Star(f.at(0.25f, 0.75f), h * 0.15f, h * 0.065f, 7), kWhite);
    const std::array<Vec, 4> cross = {f.at(0.75f, 0.17f), f.at(0.625f, 0.45f), f.at(0.87f, 0.39f),
                                      f.at(0.75f, 0.83f)};
    for (const Vec& p : cross) c.Fill(Star(p, h * 0.07f, h * 0.03f, 7), kWhite);
    c.Fill(Star(f.at(0.8f, 0.56f), h * 0.04f, h * 0.018f, 5), kWhite);
}

void Brazil(Canvas& c, const Area& f) {
    c.Fill(Rect(f.b), Hex(0x009C3B));
    c.Fill(Polygon({f.at(0.085f, 0.5f), f.at(0.5f, 0.11f), f.at(0.915f, 0.5f), f.at(0.5f, 0.89f)}),
           Hex(0xFFDF00));
    const Vec m = f.at(0.5f, 0.5f);
    const float r = f.h() * 0.25f;
    const Shape globe = Circle(m, r);
    c.Fill(globe, Hex(0x002776));
    c.Fill(Intersect(Ring({m.x - r * 0.6f, m.y + r * 3.2f}, r * 3.45f, r * 0.2f), globe), kWhite);
    for (const Vec& s : {Vec{0.1f, 0.35f}, Vec{-0.3f, 0.45f}, Vec{0.35f, 0.55f}, Vec{-0.05f, 0.7f},
                         Vec{0.5f, 0.2f}, Vec{-0.5f, 0.25f}, Vec{0.2f, 0.8f}}) {
        c.Fill(Circle({m.x + s.x * r, m.y + s.y * r}, 1.4f), kWhite);
    }
}

void Argentina(Canvas& c, const Area& f) {
    Stripes(c, f, false, {{1, Hex(0x74ACDF)}, {1, kWhite}, {1, Hex(0x74ACDF)}});
    const Vec m = f.at(0.5f, 0.5f);
    const float h = f.h();
    c.Fill(Star(m, h * 0.16f, h * 0.095f, 16), Hex(0xF6B40E));
    c.Fill(Circle(m, h * 0.085f), Hex(0xF6B40E));
    c.Fill(Ring(m, h * 0.085f, 1.5f), Hex(0x85340A, 0.8f));
}

void England(Canvas& c, const Area& f) {
    c.Fill(Rect(f.b), kWhite);
    Cross(c, f.at(0.5f, 0.5f), f, f.h() * 0.2f, Hex(0xCE1124));
}

void Germany(Canvas& c, const Area& f) {
    Stripes(c, f, false, {{1, Hex(0x000000)}, {1, Hex(0xDD0000)}, {1, Hex(0xFFCE00)}});
}

void France(Canvas& c, const Area& f) {
    Stripes(c, f, true, {{1, Hex(0x0055A4)}, {1, kWhite}, {1, Hex(0xEF4135)}});
}

void Mexico(Canvas& c, const Area& f) {
    Stripes(c, f, true, {{1, Hex(0x006847)}, {1, kWhite}, {1, Hex(0xCE1126)}});
    // The emblem, reduced to an eagle with raised wings on a cactus inside a wreath.
    const Vec m = f.at(0.5f, 0.5f);
    const float r = f.h() * 0.17f;
    c.Fill(Intersect(Ring(m, r, r * 0.22f), Rect({m.x - r * 2, m.y - r * 0.1f, m.x + r * 2, m.y + r * 2})),
           Hex(0x2E7D32));
    c.Fill(Union(Ellipse({m.x, m.y + r * 0.6f}, r * 0.5f, r * 0.18f),
                 Ellipse({m.x - r * 0.3f, m.y + r * 0.42f}, r * 0.14f, r * 0.22f)),
           Hex(0x4E9A2E));
    const Color brown = Hex(0x7A4A1E);
    c.Fill(UnionAll({Ellipse({m.x, m.y + r * 0.05f}, r * 0.3f, r * 0.45f),
                     Polygon({{m.x - r * 0.15f, m.y - r * 0.1f},
                              {m.x - r * 0.85f, m.y - r * 0.8f},
                              {m.x - r * 0.65f, m.y + r * 0.1f},
                              {m.x - r * 0.2f, m.y + r * 0.3f}}),
                     Polygon({{m.x + r * 0.15f, m.y - r * 0.1f},
                              {m.x + r * 0.85f, m.y - r * 0.8f},
                              {m.x + r * 0.65f, m.y + r * 0.1f},
                              {m.x + r * 0.2f, m.y + r * 0.3f}}),
                     Circle({m.x + r * 0.12f, m.y - r * 0.45f}, r * 0.17f)}),
           brown);
    c.Fill(Polygon({{m.x + r * 0.25f, m.y - r * 0.5f},
                    {m.x + r * 0.45f, m.y - r * 0.42f},
                    {m.x + r * 0.25f, m.y - r * 0.36f}}),
           Hex(0xE0A526));
}

void Spain(Canvas& c, const Area& f) {
    Stripes(c, f, false, {{1, Hex(0xAA151B)}, {2, Hex(0xF1BF00)}, {1, Hex(0xAA151B)}});
    // The arms, reduced to a quartered shield under a crown between two pillars.
    const Vec m = f.at(0.32f, 0.5f);
    const float s = f.h() * 0.18f;
    for (float side : {-1.0f, 1.0f}) {
        c.Fill(Bar({m.x + side * s * 0.95f, m.y - s * 0.6f}, {m.x + side * s * 0.95f, m.y + s * 0.8f},
                   s * 0.18f),
               Hex(0xC9CED6));
    }
    const Shape shield = Union(Rect({m.x - s * 0.6f, m.y - s * 0.55f, m.x + s * 0.6f, m.y + s * 0.2f}),
                               Circle({m.x, m.y + s * 0.2f}, s * 0.6f));
    c.Fill(Grow(shield, 1.2f), Hex(0x7A5A00));
    c.PushClip(shield);
    c.Fill(Rect({m.x - s, m.y - s, m.x, m.y + s * 0.1f}), Hex(0xC8102E));
    c.Fill(Rect({m.x, m.y - s, m.x + s, m.y + s * 0.1f}), Hex(0xF5F5F5));
    c.Fill(Rect({m.x - s, m.y + s * 0.1f, m.x, m.y + s}), Hex(0xF1BF00));
    c.Fill(Rect({m.x, m.y + s * 0.1f, m.x + s, m.y + s}), Hex(0xC8102E));
    c.PopClip();
    c.Fill(Polygon({{m.x - s * 0.55f, m.y - s * 0.62f},
                    {m.x - s * 0.6f, m.y - s * 1.05f},
                    {m.x - s * 0.25f, m.y - s * 0.85f},
                    {m.x, m.y - s * 1.15f},
                    {m.x + s * 0.25f, m.y - s * 0.85f},
                    {m.x + s * 0.6f, m.y - s * 1.05f},
                    {m.x + s * 0.55f, m.y - s * 0.62f}}),
           Hex(0xD4A017));
}

void Peru(Canvas& c, const Area& f) {
    Stripes(c, f, true, {{1, Hex(0xD91023)}, {1, kWhite}, {1, Hex(0xD91023)}});
}
void Poland(Canvas& c, const Area& f) { Stripes(c, f, false, {{1, kWhite}, {1, Hex(0xDC143C)}}); }

void Portugal(Canvas& c, const Area& f) {
    Stripes(c, f, true, {{2, Hex(0x006600)}, {3, Hex(0xFF0000)}});
    const Vec m = f.at(0.4f, 0.5f);
    const float r = f.h() * 0.22f;
    c.Fill(UnionAll({Ring(m, r, r * 0.12f), Outline(Ellipse(m, r, r * 0.35f), r * 0.1f),
                     Outline(Ellipse(m, r * 0.35f, r), r * 0.1f)}),
           Hex(0xFFE000));
    const Shape shield = Union(Rect({m.x - r * 0.5f, m.y - r * 0.6f, m.x + r * 0.5f, m.y + r * 0.1f}),
                               Circle({m.x, m.y + r * 0.1f}, r * 0.5f));
    c.Fill(shield, Hex(0xFF0000));
    c.Fill(Grow(shield, -r * 0.14f), kWhite);
    for (const Vec& d : {Vec{0, -0.25f}, Vec{-0.2f, 0.0f}, Vec{0.2f, 0.0f}, Vec{0, 0.0f}, Vec{0, 0.25f}}) {
        c.Fill(Circle({m.x + d.x * r, m.y + d.y * r}, r * 0.08f), Hex(0x003399));
    }
}

// A Scandinavian cross with its upright a little toward the hoist.
void NordicCross(Canvas& c, const Area& f, float uprightAt, float width, Color color) {
    Cross(c, f.at(uprightAt, 0.5f), f, width, color);
}

void Sweden(Canvas& c, const Area& f) {
    c.Fill(Rect(f.b), Hex(0x006AA7));
    NordicCross(c, f, 0.375f, f.h() * 0.2f, Hex(0xFECC02));
}

void Iceland(Canvas& c, const Area& f) {
    c.Fill(Rect(f.b), Hex(0x02529C));
    NordicCross(c, f, 0.36f, f.h() * 0.22f, kWhite);
    NordicCross(c, f, 0.36f, f.h() * 0.11f, Hex(0xDC1E35));
}

void Trigram(Canvas& c, Vec centre, Vec along, std::array<bool, 3> broken, float h) {
    const Vec across{-along.y, along.x};
    const float len = h * 0.25f;
    const float thick = h / 22.0f;
    const float step = thick * 1.6f;
    for (int i = 0; i < 3; ++i) {
        const float o = float(i - 1) * step;
        const Vec mid{centre.x + along.x * o, centre.y + along.y * o};
        const Vec a{mid.x - across.x * len * 0.5f, mid.y - across.y * len * 0.5f};
        const Vec b{mid.x + across.x * len * 0.5f, mid.y + across.y * len * 0.5f};
        if (!broken[std::size_t(i)]) {
            c.Fill(Bar(a, b, thick), Hex(0x000000));
            continue;
        }
        const float gap = len * 0.08f;
        c.Fill(Union(Bar(a, {mid.x - across.x * gap, mid.y - across.y * gap}, thick),
                     Bar({mid.x + across.x * gap, mid.y + across.y * gap}, b, thick)),
               Hex(0x000000));
    }
}

void Korea(Canvas& c, const Area& f) {
    c.Fill(Rect(f.b), kWhite);
    const Vec m = f.at(0.5f, 0.5f);
    const float h = f.h();
    const float r = h * 0.25f;
    const float angle = std::atan2(f.h(), f.w());
    const Vec u{std::cos(angle), std::sin(angle)};   // the top-left to bottom-right diagonal
    const Vec v{std::cos(angle), -std::sin(angle)};  // the bottom-left to top-right diagonal
    const Vec up{u.y, -u.x};
    const Shape disc = Circle(m, r);
    const Shape upper = Bar({m.x - u.x * r + up.x * r, m.y - u.y * r + up.y * r},
                            {m.x + u.x * r + up.x * r, m.y + u.y * r + up.y * r}, 2.0f * r);
    const Shape redHead = Circle({m.x - u.x * r * 0.5f, m.y - u.y * r * 0.5f}, r * 0.5f);
    const Shape blueHead = Circle({m.x + u.x * r * 0.5f, m.y + u.y * r * 0.5f}, r * 0.5f);
    c.Fill(disc, Hex(0x0047A0));
    c.Fill(Subtract(Union(Intersect(disc, upper), redHead), blueHead), Hex(0xCD2E3A));
    const float d = h * 0.42f;
    Trigram(c, {m.x - u.x * d, m.y - u.y * d}, u, {false, false, false}, h);
    Trigram(c, {m.x + u.x * d, m.y + u.y * d}, u, {true, true, true}, h);
    Trigram(c, {m.x + v.x * d, m.y + v.y * d}, v, {true, false, true}, h);
    Trigram(c, {m.x - v.x * d, m.y - v.y * d}, v, {false, true, false}, h);
}

void Russia(Canvas& c, const Area& f) {
    Stripes(c, f, false, {{1, kWhite}, {1, Hex(0x0039A6)}, {1, Hex(0xD52B1E)}});
}

void Serbia(Canvas& c, const Area& f) {
    Stripes(c, f, false, {{1, Hex(0xC6363C)}, {1, Hex(0x0C4076)}, {1, kWhite}});
    // The arms, reduced to a white eagle behind a red shield with a white cross, under a crown.
    const Vec m = f.at(0.33f, 0.47f);
    const float s = f.h() * 0.2f;
    c.Fill(Union(Polygon({{m.x - s * 0.2f, m.y - s * 0.5f},
                          {m.x - s * 1.05f, m.y - s * 0.85f},
                          {m.x - s * 0.85f, m.y + s * 0.4f},
                          {m.x - s * 0.2f, m.y + s * 0.6f}}),
                 Polygon({{m.x + s * 0.2f, m.y - s * 0.5f},
                          {m.x + s * 1.05f, m.y - s * 0.85f},
                          {m.x + s * 0.85f, m.y + s * 0.4f},
                          {m.x + s * 0.2f, m.y + s * 0.6f}})),
           Hex(0xF2F2F2));
    const Shape shield = Union(Rect({m.x - s * 0.5f, m.y - s * 0.5f, m.x + s * 0.5f, m.y + s * 0.2f}),
                               Circle({m.x, m.y + s * 0.2f}, s * 0.5f));
    c.Fill(Grow(shield, 1.2f), Hex(0xD4A017));
    c.Fill(shield, Hex(0xC6363C));
    c.Fill(Intersect(Union(Bar({m.x, m.y - s * 0.5f}, {m.x, m.y + s * 0.7f}, s * 0.16f),
                           Bar({m.x - s * 0.5f, m.y}, {m.x + s * 0.5f, m.y}, s * 0.16f)),
                     shield),
           kWhite);
    c.Fill(Polygon({{m.x - s * 0.45f, m.y - s * 0.6f},
                    {m.x - s * 0.5f, m.y - s * 1.0f},
                    {m.x - s * 0.2f, m.y - s * 0.8f},
                    {m.x, m.y - s * 1.1f},
                    {m.x + s * 0.2f, m.y - s * 0.8f},
                    {m.x + s * 0.5f, m.y - s * 1.0f},
                    {m.x + s * 0.45f, m.y - s * 0.6f}}),
           Hex(0xD4A017));
}

using Design = void (*)(Canvas&, const Area&);

void FlagTile(Canvas& c, Design design) {
    const Box edge = Inset(c.box(), 2.0f);
    const Shape tile = RoundRect(edge, 10.0f);
    c.Shadow(tile, {0.0f, 1.0f}, 3.0f, Hex(0x000000, 0.35f));
    c.PushClip(tile);
    design(c, Area{edge});
    c.Fill(
        Rect(edge),
        Linear({0, edge.y0}, {0, edge.y1},
               {{0.0f, Hex(0xFFFFFF, 0.16f)}, {0.45f, Hex(0xFFFFFF, 0.0f)}, {1.0f, Hex(0x000000, 0.12f)}}));
    c.PopClip();
    c.Fill(Outline(RoundRect(Inset(edge, 0.75f), 9.25f), 1.5f), Hex(0x000000, 0.3f));
}

template <Design D>
void Flag(Canvas& c) {
    FlagTile(c, D);
}

// A side not on offer: its flag greyed under a slate veil, with a band saying so.
template <Design D>
void Placeholder(Canvas& c) {
    FlagTile(c, D);
    const Box edge = Inset(c.box(), 2.0f);
    c.PushClip(RoundRect(edge, 10.0f));
    c.Fill(Rect(edge), Hex(0x2A3442, 0.62f));
    const float mid = (edge.y0 + edge.y1) * 0.5f;
    c.Fill(Rect({edge.x0, mid - 16.0f, edge.x1, mid + 16.0f}), Hex(0x0E1520, 0.8f));
    c.PopClip();
    c.Fill(CentredText("SOON", {c.centre().x, mid}, 3.2f, 1.2f), Hex(0xD5DEEA));
}

constexpr std::array kRecipes = {
    PictureRecipe{"Aurstralia", Flag<Australia>},
    PictureRecipe{"Brizal", Flag<Brazil>},
    PictureRecipe{"Argentina", Flag<Argentina>},
    PictureRecipe{"England", Flag<England>},
    PictureRecipe{"Germany", Flag<Germany>},
    PictureRecipe{"France", Flag<France>},
    PictureRecipe{"Mexico", Flag<Mexico>},
    PictureRecipe{"Spain", Flag<Spain>},
    PictureRecipe{"Peru", Placeholder<Peru>},
    PictureRecipe{"Poland", Placeholder<Poland>},
    PictureRecipe{"Portugal", Placeholder<Portugal>},
    PictureRecipe{"Sweden", Placeholder<Sweden>},
    PictureRecipe{"Korea", Placeholder<Korea>},
    PictureRecipe{"Iceland", Placeholder<Iceland>},
    PictureRecipe{"Russia", Placeholder<Russia>},
    PictureRecipe{"Serbia", Placeholder<Serbia>},
};

}  // namespace

std::span<const PictureRecipe> FlagArt() { return kRecipes; }

}  // namespace assetgen
