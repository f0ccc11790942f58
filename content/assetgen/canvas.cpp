#include "content/assetgen/canvas.hpp"

#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// stb's own deflate leaves a PNG about a third bigger than zlib's best; the web page downloads
// every picture before it opens. Handed back to stb, which frees it with free().
unsigned char* DeflateBest(unsigned char* data, int size, int* outSize, int /*quality*/) {
    uLongf length = compressBound(static_cast<uLong>(size));
    auto* out = static_cast<unsigned char*>(std::malloc(length));
    if (out == nullptr ||
        compress2(out, &length, data, static_cast<uLong>(size), Z_BEST_COMPRESSION) != Z_OK) {
        std::free(out);
        return nullptr;
    }
    *outSize = static_cast<int>(length);
    return out;
}

}  // namespace

#define STBIW_ZLIB_COMPRESS DeflateBest
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace assetgen {

namespace {

constexpr float kPi = 3.14159265358979f;

float Dot(Vec a, Vec b) { return a.x * b.x + a.y * b.y; }
Vec Sub(Vec a, Vec b) { return {a.x - b.x, a.y - b.y}; }
float Length(Vec v) { return std::sqrt(Dot(v, v)); }

Box Around(Vec c, float rx, float ry) { return {c.x - rx, c.y - ry, c.x + rx, c.y + ry}; }
Box Join(Box a, Box b) {
    return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}
Box Meet(Box a, Box b) {
    return {std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
}
Box Widen(Box b, float by) { return {b.x0 - by, b.y0 - by, b.x1 + by, b.y1 + by}; }

// Distance to an axis-aligned box of half size (hx, hy) centred on the origin.
float BoxDistance(Vec p, float hx, float hy) {
    const float qx = std::abs(p.x) - hx;
    const float qy = std::abs(p.y) - hy;
    const float outside = Length({std::max(qx, 0.0f), std::max(qy, 0.0f)});
    return outside + std::min(std::max(qx, qy), 0.0f);
}

Color Stops(const std::vector<std::pair<float, Color>>& stops, float t) {
    if (t <= stops.front().first) return stops.front().second;
    for (std::size_t i = 1; i < stops.size(); ++i) {
        if (t <= stops[i].first) {
            const float span = stops[i].first - stops[i - 1].first;
            const float k = span > 0.0f ? (t - stops[i - 1].first) / span : 1.0f;
            return Mix(stops[i - 1].second, stops[i].second, k);
        }
    }
    return stops.back().second;
}

}  // namespace

Shape Circle(Vec c, float r) {
    return {[c, r](Vec p) { return Length(Sub(p, c)) - r; }, Around(c, r, r)};
}

Shape Ellipse(Vec c, float rx, float ry) {
    // First-order distance (the implicit function over its gradient): exact on the outline and
    // close near it, which is where edges and feathers are drawn.
    return {[c, rx, ry](Vec p) {
                const Vec q{(p.x - c.x) / rx, (p.y - c.y) / ry};
                const float k = Length(q);
                const float g = Length({q.x / rx, q.y / ry});
                return g > 1e-6f ? (k - 1.0f) * k / g : -std::min(rx, ry);
            },
            Around(c, rx, ry)};
}

Shape Rect(Box b) { return RoundRect(b, 0.0f); }

Shape RoundRect(Box b, float radius) {
    const Vec c{(b.x0 + b.x1) * 0.5f, (b.y0 + b.y1) * 0.5f};
    const float hx = (b.x1 - b.x0) * 0.5f;
    const float hy = (b.y1 - b.y0) * 0.5f;
    const float r = std::clamp(radius, 0.0f, std::min(hx, hy));
    return {[c, hx, hy, r](Vec p) { return BoxDistance(Sub(p, c), hx - r, hy - r) - r; }, b};
}

Shape Capsule(Vec a, Vec b, float r) {
    return {[a, b, r](Vec p) {
                const Vec ab = Sub(b, a);
                const float len2 = Dot(ab, ab);
                const float t = len2 > 0.0f ? std::clamp(Dot(Sub(p, a), ab) / len2, 0.0f, 1.0f) : 0.0f;
                return Length({p.x - a.x - ab.x * t, p.y - a.y - ab.y * t}) - r;
            },
            Widen(Join(Around(a, 0, 0), Around(b, 0, 0)), r)};
}

Shape Bar(Vec a, Vec b, float width) {
    const Vec m{(a.x + b.x) * 0.5f, (a.y + b.y) * 0.5f};
    const float len = Length(Sub(b, a));
    const Vec u = len > 0.0f ? Vec{(b.x - a.x) / len, (b.y - a.y) / len} : Vec{1.0f, 0.0f};
    const float hl = len * 0.5f;
    const float hw = width * 0.5f;
    return {[m, u, hl, hw](Vec p) {
                const Vec d = Sub(p, m);
                return BoxDistance({Dot(d, u), d.x * -u.y + d.y * u.x}, hl, hw);
            },
            Widen(Join(Around(a, 0, 0), Around(b, 0, 0)), hw)};
}

Shape Polygon(std::vector<Vec> v) {
    Box bounds{v[0].x, v[0].y, v[0].x, v[0].y};
    for (const Vec& q : v) bounds = Join(bounds, Around(q, 0, 0));
    return {[v = std::move(v)](Vec p) {
                float d = Dot(Sub(p, v[0]), Sub(p, v[0]));
                bool inside = false;
                for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
                    const Vec e = Sub(v[j], v[i]);
                    const Vec w = Sub(p, v[i]);
                    const float t = std::clamp(Dot(w, e) / Dot(e, e), 0.0f, 1.0f);
                    const Vec b{w.x - e.x * t, w.y - e.y * t};
                    d = std::min(d, Dot(b, b));
                    // Crossing test for the even-odd inside rule.
                    if ((v[i].y > p.y) != (v[j].y > p.y) &&
                        p.x < (v[j].x - v[i].x) * (p.y - v[i].y) / (v[j].y - v[i].y) + v[i].x) {
                        inside = !inside;
                    }
                }
                return inside ? -std::sqrt(d) : std::sqrt(d);
            },
            bounds};
}

Shape Star(Vec c, float outer, float inner, int points, float turnDegrees) {
    std::vector<Vec> v;
    for (int i = 0; i < points * 2; ++i) {
        const float r = i % 2 == 0 ? outer : inner;
        const float a = (turnDegrees - 90.0f) * kPi / 180.0f + float(i) * kPi / float(points);
        v.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
    }
    return Polygon(std::move(v));
}

Shape Outline(Shape s, float width) {
    const float hw = width * 0.5f;
    return {[d = std::move(s.distance), hw](Vec p) { return std::abs(d(p)) - hw; }, Widen(s.bounds, hw)};
}

Shape Ring(Vec c, float r, float width) { return Outline(Circle(c, r), width); }

Shape Grow(Shape s, float by) {
    return {[d = std::move(s.distance), by](Vec p) { return d(p) - by; }, Widen(s.bounds, by)};
}

Shape Move(Shape s, Vec by) {
    return {[d = std::move(s.distance), by](Vec p) { return d(Sub(p, by)); },
            {s.bounds.x0 + by.x, s.bounds.y0 + by.y, s.bounds.x1 + by.x, s.bounds.y1 + by.y}};
}

Shape Union(Shape a, Shape b) {
    const Box bounds = Join(a.bounds, b.bounds);
    return {
        [da = std::move(a.distance), db = std::move(b.distance)](Vec p) { return std::min(da(p), db(p)); },
        bounds};
}

Shape Intersect(Shape a, Shape b) {
    const Box bounds = Meet(a.bounds, b.bounds);
    return {
        [da = std::move(a.distance), db = std::move(b.distance)](Vec p) { return std::max(da(p), db(p)); },
        bounds};
}

Shape Subtract(Shape a, Shape b) {
    const Box bounds = a.bounds;
    return {
        [da = std::move(a.distance), db = std::move(b.distance)](Vec p) { return std::max(da(p), -db(p)); },
        bounds};
}

Shape UnionAll(std::vector<Shape> shapes) {
    Box bounds = shapes.front().bounds;
    for (const Shape& s : shapes) bounds = Join(bounds, s.bounds);
    return {[shapes = std::move(shapes)](Vec p) {
                float d = shapes.front().distance(p);
                for (std::size_t i = 1; i < shapes.size(); ++i) d = std::min(d, shapes[i].distance(p));
                return d;
            },
            bounds};
}

Paint Solid(Color c) {
    return [c](Vec) { return c; };
}

Paint Linear(Vec p0, Vec p1, std::vector<std::pair<float, Color>> stops) {
    const Vec axis = Sub(p1, p0);
    const float len2 = std::max(Dot(axis, axis), 1e-6f);
    return [p0, axis, len2, stops = std::move(stops)](Vec p) {
        return Stops(stops, std::clamp(Dot(Sub(p, p0), axis) / len2, 0.0f, 1.0f));
    };
}

Paint Radial(Vec c, float radius, std::vector<std::pair<float, Color>> stops) {
    return [c, radius, stops = std::move(stops)](Vec p) {
        return Stops(stops, std::clamp(Length(Sub(p, c)) / radius, 0.0f, 1.0f));
    };
}

Canvas::Canvas(int width, int height)
    : width_(width), height_(height), pixels_(std::size_t(width) * std::size_t(height)) {}

void Canvas::Fill(const Shape& shape, const Paint& paint, float feather, float opacity) {
    Box area = Meet(Widen(shape.bounds, feather * 0.5f + 1.0f), box());
    for (const Shape& clip : clips_) area = Meet(area, Widen(clip.bounds, 1.0f));
    const int x0 = std::max(0, int(std::floor(area.x0)));
    const int y0 = std::max(0, int(std::floor(area.y0)));
    const int x1 = std::min(width_, int(std::ceil(area.x1)));
    const int y1 = std::min(height_, int(std::ceil(area.y1)));
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const Vec p{float(x) + 0.5f, float(y) + 0.5f};
            float coverage = std::clamp(0.5f - shape.distance(p) / feather, 0.0f, 1.0f);
            if (coverage <= 0.0f) continue;
            for (const Shape& clip : clips_) {
                if (coverage <= 0.0f) break;
                coverage *= std::clamp(0.5f - clip.distance(p), 0.0f, 1.0f);
            }
            if (coverage > 0.0f) Blend(x, y, paint(p), coverage * opacity);
        }
    }
}

void Canvas::Fill(const Shape& shape, Color color, float feather, float opacity) {
    Fill(shape, Solid(color), feather, opacity);
}

void Canvas::Shadow(const Shape& shape, Vec offset, float blur, Color color) {
    Fill(Move(shape, offset), color, blur);
}

void Canvas::Paste(const Canvas& source, Vec topLeft, float scale) {
    const int x0 = std::max(0, int(std::floor(topLeft.x)));
    const int y0 = std::max(0, int(std::floor(topLeft.y)));
    const int x1 = std::min(width_, int(std::ceil(topLeft.x + source.width_ * scale)));
    const int y1 = std::min(height_, int(std::ceil(topLeft.y + source.height_ * scale)));
    // Samples are premultiplied while filtering so transparent neighbours do not darken edges.
    const auto sample = [&source](int x, int y) {
        const Color c = source.At(std::clamp(x, 0, source.width_ - 1), std::clamp(y, 0, source.height_ - 1));
        return Color{c.r * c.a, c.g * c.a, c.b * c.a, c.a};
    };
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const float sx = (float(x) + 0.5f - topLeft.x) / scale - 0.5f;
            const float sy = (float(y) + 0.5f - topLeft.y) / scale - 0.5f;
            if (sx < -0.5f || sy < -0.5f || sx > float(source.width_) - 0.5f ||
                sy > float(source.height_) - 0.5f) {
                continue;
            }
            const int ix = int(std::floor(sx));
            const int iy = int(std::floor(sy));
            const float fx = sx - float(ix);
            const float fy = sy - float(iy);
            const Color top = Mix(sample(ix, iy), sample(ix + 1, iy), fx);
            const Color bottom = Mix(sample(ix, iy + 1), sample(ix + 1, iy + 1), fx);
            const Color c = Mix(top, bottom, fy);
            if (c.a <= 0.0f) continue;
            Blend(x, y, {c.r / c.a, c.g / c.a, c.b / c.a, 1.0f}, c.a);
        }
    }
}

void Canvas::Blend(int x, int y, Color c, float coverage) {
    Color& dst = pixels_[std::size_t(y) * width_ + x];
    const float sa = c.a * coverage;
    const float outA = sa + dst.a * (1.0f - sa);
    if (outA <= 0.0f) {
        dst = {};
        return;
    }
    const float keep = dst.a * (1.0f - sa);
    dst = {(c.r * sa + dst.r * keep) / outA, (c.g * sa + dst.g * keep) / outA,
           (c.b * sa + dst.b * keep) / outA, outA};
}

std::vector<std::uint8_t> Canvas::ToRgba8() const {
    std::vector<std::uint8_t> out;
    out.reserve(pixels_.size() * 4);
    const auto byte = [](float v) { return std::uint8_t(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    for (const Color& c : pixels_) {
        out.push_back(byte(c.r));
        out.push_back(byte(c.g));
        out.push_back(byte(c.b));
        out.push_back(byte(c.a));
    }
    return out;
}

bool Canvas::WritePng(const std::filesystem::path& file) const {
    const std::vector<std::uint8_t> rgba = ToRgba8();
    return stbi_write_png(file.string().c_str(), width_, height_, 4, rgba.data(), width_ * 4) != 0;
}

}  // namespace assetgen
