// The app's icon for a phone's home screen: the shoot button's target and ball on the pitch's
// green, drawn at the size asked for rather than scaled, so it stays sharp at 512 pixels. It
// fills the square to the edge, as a launcher that masks icons to its own shape wants.
#include "content/assetgen/icon_art.hpp"

#include "content/assetgen/ui_kit.hpp"

namespace assetgen {

Canvas PaintIcon(int size) {
    Canvas c(size, size);
    const float s = float(size);
    const Vec m = c.centre();
    c.Fill(Rect(c.box()), Linear({0.0f, 0.0f}, {0.0f, s}, {{0.0f, Hex(0x3FA34D)}, {1.0f, Hex(0x1E6B2C)}}));
    // The shoot button's proportions (radius 56, ring 36, ball 19), at a third of the square.
    const float k = s * 0.34f / 56.0f;
    kit::Disc(c, m, 56.0f * k, Hex(0xFF6F5A), Hex(0xC2231B), Hex(0xFFFFFF), 4.0f * k);
    const float t = 5.0f * k;
    c.Fill(UnionAll({Ring(m, 36.0f * k, 4.0f * k), Bar({m.x, m.y - 46.0f * k}, {m.x, m.y - 28.0f * k}, t),
                     Bar({m.x, m.y + 28.0f * k}, {m.x, m.y + 46.0f * k}, t),
                     Bar({m.x - 46.0f * k, m.y}, {m.x - 28.0f * k, m.y}, t),
                     Bar({m.x + 28.0f * k, m.y}, {m.x + 46.0f * k, m.y}, t)}),
           Hex(0xFFFFFF));
    kit::Ball(c, m, 19.0f * k);
    return c;
}

}  // namespace assetgen
