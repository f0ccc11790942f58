#include "content/assetgen/ui_kit.hpp"

#include <cmath>
#include <vector>

namespace assetgen::kit {

namespace {
constexpr float kPi = 3.14159265358979f;
}

Box Inset(Box b, float by) { return {b.x0 + by, b.y0 + by, b.x1 - by, b.y1 - by}; }
Vec Centre(Box b) { return {(b.x0 + b.x1) * 0.5f, (b.y0 + b.y1) * 0.5f}; }

void Panel(Canvas& c, Box box, float radius, Color top, Color bottom, Color rim, float shadow) {
    const Shape body = RoundRect(box, radius);
    if (shadow > 0.0f) c.Shadow(body, {0.0f, shadow * 0.4f}, shadow, Hex(0x000000, 0.45f));
    c.Fill(body, Linear({0.0f, box.y0}, {0.0f, box.y1}, {{0.0f, top}, {1.0f, bottom}}));
    // A sheen over the upper half, fading out, reads as a lit surface without looking glossy.
    const Box upper{box.x0, box.y0, box.x1, box.y0 + (box.y1 - box.y0) * 0.5f};
    c.Fill(Intersect(body, Rect(upper)), Linear({0.0f, upper.y0}, {0.0f, upper.y1},
                                                {{0.0f, Hex(0xFFFFFF, 0.10f)}, {1.0f, Hex(0xFFFFFF, 0.0f)}}));
    c.Fill(Outline(RoundRect(Inset(box, 0.75f), radius - 0.75f), 1.5f), rim);
}

void Disc(Canvas& c, Vec centre, float radius, Color top, Color bottom, Color rim, float rimWidth) {
    const Shape face = Circle(centre, radius);
    c.Shadow(face, {0.0f, radius * 0.05f}, radius * 0.12f, Hex(0x000000, 0.35f));
    c.Fill(face, Linear({0.0f, centre.y - radius}, {0.0f, centre.y + radius}, {{0.0f, top}, {1.0f, bottom}}));
    c.Fill(Intersect(face, Ellipse({centre.x, centre.y - radius * 0.45f}, radius * 0.8f, radius * 0.5f)),
           Linear({0.0f, centre.y - radius}, {0.0f, centre.y},
                  {{0.0f, Hex(0xFFFFFF, 0.22f)}, {1.0f, Hex(0xFFFFFF, 0.0f)}}));
    if (rimWidth > 0.0f) c.Fill(Ring(centre, radius - rimWidth * 0.5f, rimWidth), rim);
}

Shape Arrow(Vec from, Vec to, float shaftWidth, float headWidth, float headLength) {
    const float dx = to.x - from.x;
    const float dy = to.y - from.y;
    const float len = std::sqrt(dx * dx + dy * dy);
    const Vec u{dx / len, dy / len};
    const Vec n{-u.y, u.x};
    const Vec base{to.x - u.x * headLength, to.y - u.y * headLength};
    const float hw = headWidth * 0.5f;
    Shape head =
        Polygon({to, {base.x + n.x * hw, base.y + n.y * hw}, {base.x - n.x * hw, base.y - n.y * hw}});
    // The shaft runs a little into the head so the two meet without a seam.
    Shape shaft = Bar(from, {base.x + u.x * 2.0f, base.y + u.y * 2.0f}, shaftWidth);
    return Union(std::move(shaft), std::move(head));
}

Shape Chevron(Vec c, float size, bool right, float thickness) {
    const float s = right ? 1.0f : -1.0f;
    const Vec tip{c.x + s * size * 0.3f, c.y};
    const Vec top{c.x - s * size * 0.3f, c.y - size * 0.5f};
    const Vec bottom{c.x - s * size * 0.3f, c.y + size * 0.5f};
    return Union(Capsule(top, tip, thickness * 0.5f), Capsule(bottom, tip, thickness * 0.5f));
}

void Ball(Canvas& c, Vec centre, float r) {
    const Shape ball = Circle(centre, r);
    c.Shadow(ball, {0.0f, r * 0.08f}, r * 0.2f, Hex(0x000000, 0.35f));
    c.Fill(ball, Radial({centre.x - r * 0.35f, centre.y - r * 0.4f}, r * 1.7f,
                        {{0.0f, kWhite}, {0.6f, Hex(0xE4E9EF)}, {1.0f, Hex(0x9AA5B4)}}));
    // A centre pentagon and five cut patches around the edge: the classic panel pattern.
    std::vector<Shape> patches;
    std::vector<Vec> pentagon;
    for (int i = 0; i < 5; ++i) {
        const float a = -kPi * 0.5f + float(i) * 2.0f * kPi / 5.0f;
        pentagon.push_back({centre.x + std::cos(a) * r * 0.3f, centre.y + std::sin(a) * r * 0.3f});
        const Vec outer{centre.x + std::cos(a) * r * 0.98f, centre.y + std::sin(a) * r * 0.98f};
        patches.push_back(Star(outer, r * 0.3f, r * 0.3f * 0.81f, 5, a * 180.0f / kPi + 90.0f));
    }
    patches.push_back(Polygon(pentagon));
    c.Fill(Intersect(UnionAll(std::move(patches)), Circle(centre, r - 0.5f)), Hex(0x1E2530));
    c.Fill(Ring(centre, r - 0.5f, 1.0f), Hex(0x4A5566, 0.6f));
}

}  // namespace assetgen::kit
