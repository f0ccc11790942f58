#include "content/assetgen/pixel_font.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace assetgen {

namespace {

struct Glyph {
    char c;
    std::array<const char*, 7> rows;
};

// clang-format off
constexpr Glyph kGlyphs[] = {
    {'A', {".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
    {'B', {"####.", "#...#", "#...#", "####.", "#...#", "#...#", "####."}},
    {'C', {".###.", "#...#", "#....", "#....", "#....", "#...#", ".###."}},
    {'D', {"####.", "#...#", "#...#", "#...#", "#...#", "#...#", "####."}},
    {'E', {"#####", "#....", "#....", "####.", "#....", "#....", "#####"}},
    {'F', {"#####", "#....", "#....", "####.", "#....", "#....", "#...."}},
    {'G', {".###.", "#...#", "#....", "#.###", "#...#", "#...#", ".###."}},
    {'H', {"#...#", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
    {'I', {".###.", "..#..", "..#..", "..#..", "..#..", "..#..", ".###."}},
    {'J', {"..###", "...#.", "...#.", "...#.", "...#.", "#..#.", ".##.."}},
    {'K', {"#...#", "#..#.", "#.#..", "##...", "#.#..", "#..#.", "#...#"}},
    {'L', {"#....", "#....", "#....", "#....", "#....", "#....", "#####"}},
    {'M', {"#...#", "##.##", "#.#.#", "#.#.#", "#...#", "#...#", "#...#"}},
    {'N', {"#...#", "#...#", "##..#", "#.#.#", "#..##", "#...#", "#...#"}},
    {'O', {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
    {'P', {"####.", "#...#", "#...#", "####.", "#....", "#....", "#...."}},
    {'Q', {".###.", "#...#", "#...#", "#...#", "#.#.#", "#..#.", ".##.#"}},
    {'R', {"####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"}},
    {'S', {".####", "#....", "#....", ".###.", "....#", "....#", "####."}},
    {'T', {"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."}},
    {'U', {"#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
    {'V', {"#...#", "#...#", "#...#", "#...#", "#...#", ".#.#.", "..#.."}},
    {'W', {"#...#", "#...#", "#...#", "#.#.#", "#.#.#", "#.#.#", ".#.#."}},
    {'X', {"#...#", "#...#", ".#.#.", "..#..", ".#.#.", "#...#", "#...#"}},
    {'Y', {"#...#", "#...#", ".#.#.", "..#..", "..#..", "..#..", "..#.."}},
    {'Z', {"#####", "....#", "...#.", "..#..", ".#...", "#....", "#####"}},
    {'0', {".###.", "#...#", "#..##", "#.#.#", "##..#", "#...#", ".###."}},
    {'1', {"..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."}},
    {'2', {".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####"}},
    {'3', {"#####", "...#.", "..#..", "...#.", "....#", "#...#", ".###."}},
    {'4', {"...#.", "..##.", ".#.#.", "#..#.", "#####", "...#.", "...#."}},
    {'5', {"#####", "#....", "####.", "....#", "....#", "#...#", ".###."}},
    {'6', {"..##.", ".#...", "#....", "####.", "#...#", "#...#", ".###."}},
    {'7', {"#####", "....#", "...#.", "..#..", ".#...", ".#...", ".#..."}},
    {'8', {".###.", "#...#", "#...#", ".###.", "#...#", "#...#", ".###."}},
    {'9', {".###.", "#...#", "#...#", ".####", "....#", "...#.", ".##.."}},
    {'-', {".....", ".....", ".....", ".###.", ".....", ".....", "....."}},
    {':', {".....", "..#..", ".....", ".....", ".....", "..#..", "....."}},
    {'!', {"..#..", "..#..", "..#..", "..#..", "..#..", ".....", "..#.."}},
    {'.', {".....", ".....", ".....", ".....", ".....", ".....", "..#.."}},
    {',', {".....", ".....", ".....", ".....", ".....", "..#..", ".#..."}},
    {'/', {"....#", "....#", "...#.", "..#..", ".#...", "#....", "#...."}},
    {'?', {".###.", "#...#", "....#", "...#.", "..#..", ".....", "..#.."}},
    {'+', {".....", "..#..", "..#..", "#####", "..#..", "..#..", "....."}},
};
// clang-format on

// A glyph as strokes between the centres of lit cells, in cell units.
struct Stroke {
    Vec a;
    Vec b;
};

std::vector<Stroke> StrokesOf(char c) {
    const Glyph* glyph = nullptr;
    for (const Glyph& g : kGlyphs) {
        if (g.c == c) glyph = &g;
    }
    std::vector<Stroke> strokes;
    if (glyph == nullptr) return strokes;
    const auto lit = [glyph](int x, int y) {
        return x >= 0 && x < 5 && y >= 0 && y < 7 && glyph->rows[std::size_t(y)][x] == '#';
    };
    for (int y = 0; y < 7; ++y) {
        for (int x = 0; x < 5; ++x) {
            if (!lit(x, y)) continue;
            const Vec here{float(x) + 0.5f, float(y) + 0.5f};
            strokes.push_back({here, here});
            if (lit(x + 1, y)) strokes.push_back({here, {here.x + 1.0f, here.y}});
            if (lit(x, y + 1)) strokes.push_back({here, {here.x, here.y + 1.0f}});
            // Diagonals only where no square corner already joins the two cells; otherwise
            // inner corners would fill in.
            if (lit(x + 1, y + 1) && !lit(x + 1, y) && !lit(x, y + 1)) {
                strokes.push_back({here, {here.x + 1.0f, here.y + 1.0f}});
            }
            if (lit(x - 1, y + 1) && !lit(x - 1, y) && !lit(x, y + 1)) {
                strokes.push_back({here, {here.x - 1.0f, here.y + 1.0f}});
            }
        }
    }
    return strokes;
}

float SegmentDistance(Vec p, Vec a, Vec b) {
    const float ex = b.x - a.x;
    const float ey = b.y - a.y;
    const float len2 = ex * ex + ey * ey;
    float t = len2 > 0.0f ? ((p.x - a.x) * ex + (p.y - a.y) * ey) / len2 : 0.0f;
    t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
    const float dx = p.x - a.x - ex * t;
    const float dy = p.y - a.y - ey * t;
    return std::sqrt(dx * dx + dy * dy);
}

constexpr float kAdvance = 6.0f;  // cells from one glyph to the next

}  // namespace

float TextWidth(std::string_view text, float cell) {
    return text.empty() ? 0.0f : (float(text.size()) * kAdvance - 1.0f) * cell;
}

Shape Text(std::string_view text, Vec topLeft, float cell, float weight) {
    std::vector<std::vector<Stroke>> glyphs;
    for (char c : text) glyphs.push_back(StrokesOf(c));
    const float radius = 0.5f * weight;  // in cells
    const Box bounds{topLeft.x - cell, topLeft.y - cell, topLeft.x + TextWidth(text, cell) + cell,
                     topLeft.y + TextHeight(cell) + cell};
    return {[glyphs = std::move(glyphs), topLeft, cell, radius](Vec p) {
                const Vec q{(p.x - topLeft.x) / cell, (p.y - topLeft.y) / cell};
                // Only the glyph under the point and its neighbours can be nearest.
                const int index = int(std::floor(q.x / kAdvance));
                float best = 1e9f;
                for (int i = index - 1; i <= index + 1; ++i) {
                    if (i < 0 || i >= int(glyphs.size())) continue;
                    const Vec local{q.x - float(i) * kAdvance, q.y};
                    for (const Stroke& s : glyphs[std::size_t(i)]) {
                        best = std::min(best, SegmentDistance(local, s.a, s.b));
                    }
                }
                return (best - radius) * cell;
            },
            bounds};
}

Shape CentredText(std::string_view text, Vec centre, float cell, float weight) {
    return Text(text, {centre.x - TextWidth(text, cell) * 0.5f, centre.y - TextHeight(cell) * 0.5f}, cell,
                weight);
}

}  // namespace assetgen
