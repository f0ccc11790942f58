#pragma once
// A small raster canvas for the generated art. Shapes are signed distance functions (pixels,
// negative inside), so every edge is anti-aliased the same way and shapes combine freely.
// Paints give a colour per point. Colours are straight (not premultiplied) RGBA in 0..1.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <vector>

namespace assetgen {

struct Vec {
    float x = 0.0f;
    float y = 0.0f;
};

struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;
};

// 0xRRGGBB with an alpha.
constexpr Color Hex(std::uint32_t rgb, float alpha = 1.0f) {
    return {float((rgb >> 16) & 0xFF) / 255.0f, float((rgb >> 8) & 0xFF) / 255.0f, float(rgb & 0xFF) / 255.0f,
            alpha};
}
constexpr Color Mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
constexpr Color WithAlpha(Color c, float alpha) { return {c.r, c.g, c.b, alpha}; }

struct Box {
    float x0 = 0.0f;
    float y0 = 0.0f;
    float x1 = 0.0f;
    float y1 = 0.0f;
};

struct Shape {
    std::function<float(Vec)> distance;
    Box bounds;
};

Shape Circle(Vec centre, float radius);
Shape Ellipse(Vec centre, float rx, float ry);
Shape Rect(Box box);
Shape RoundRect(Box box, float radius);
// A line with round ends.
Shape Capsule(Vec a, Vec b, float radius);
// A line with flat ends, `width` across.
Shape Bar(Vec a, Vec b, float width);
// Any simple polygon, points in order.
Shape Polygon(std::vector<Vec> points);
Shape Star(Vec centre, float outer, float inner, int points, float turnDegrees = 0.0f);
// A band of `width` centred on the outline of `shape`.
Shape Outline(Shape shape, float width);
Shape Ring(Vec centre, float radius, float width);
Shape Grow(Shape shape, float by);
Shape Move(Shape shape, Vec by);
Shape Union(Shape a, Shape b);
Shape Intersect(Shape a, Shape b);
Shape Subtract(Shape a, Shape b);
// The union of many shapes, with the distance taken from the nearest.
Shape UnionAll(std::vector<Shape> shapes);

using Paint = std::function<Color(Vec)>;

Paint Solid(Color c);
// Colour stops along p0 -> p1; t in 0..1, ascending.
Paint Linear(Vec p0, Vec p1, std::vector<std::pair<float, Color>> stops);
Paint Radial(Vec centre, float radius, std::vector<std::pair<float, Color>> stops);

class Canvas {
public:
    Canvas(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    Box box() const { return {0.0f, 0.0f, float(width_), float(height_)}; }
    Vec centre() const { return {width_ * 0.5f, height_ * 0.5f}; }

    // Draws `paint` over the shape with an edge `feather` pixels wide (1 is a crisp edge,
    // larger values blur it, for glows and shadows). `opacity` scales the coverage.
    void Fill(const Shape& shape, const Paint& paint, float feather = 1.0f, float opacity = 1.0f);
    void Fill(const Shape& shape, Color color, float feather = 1.0f, float opacity = 1.0f);
    // A soft drop shadow of the shape.
    void Shadow(const Shape& shape, Vec offset, float blur, Color color);

    // Later fills are limited to this shape (and to any clip pushed before) until popped.
    void PushClip(Shape clip) { clips_.push_back(std::move(clip)); }
    void PopClip() { clips_.pop_back(); }

    // Draws another canvas scaled by `scale` with its top-left corner at `topLeft` (bilinear).
    void Paste(const Canvas& source, Vec topLeft, float scale);

    Color At(int x, int y) const { return pixels_[std::size_t(y) * width_ + x]; }
    std::vector<std::uint8_t> ToRgba8() const;
    bool WritePng(const std::filesystem::path& file) const;

private:
    void Blend(int x, int y, Color c, float coverage);

    int width_;
    int height_;
    std::vector<Color> pixels_;
    std::vector<Shape> clips_;
};

}  // namespace assetgen
