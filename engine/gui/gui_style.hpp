#pragma once
// The GUI's value types: screen rectangles, text alignment and the look of a label or button.
#include "engine/core/math.hpp"

namespace engine {

class Font;
class Texture;

// A rectangle in screen pixels. The immediate GUI and the draw list measure from the top-left
// corner with y down; retained elements describe their placement from the bottom-left and
// convert with FlipY.
struct ScreenRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    // Both edges count as inside, so a rect and its flipped twin agree on every point.
    bool Contains(Vec2 p) const { return p.x >= x && p.x <= xMax() && p.y >= y && p.y <= yMax(); }
    bool operator==(const ScreenRect&) const = default;
};

// Converts between top-left and bottom-left screen coordinates (the same formula both ways).
inline Vec2 FlipY(Vec2 p, float screenHeight) { return {p.x, screenHeight - p.y}; }
inline ScreenRect FlipY(const ScreenRect& r, float screenHeight) {
    return {r.x, screenHeight - r.y - r.height, r.width, r.height};
}

// Where text sits in its rect.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

struct GuiStyle {
    const Font* font = nullptr;  // none: the backend's default font
    int fontSize = 16;           // pixels
    Vec4 textColor{1.0f};        // rgba, 0..1
    TextAnchor alignment = TextAnchor::UpperLeft;
    const Texture* background = nullptr;  // none: the control has no visible box
    // Text wider than its rect is drawn smaller, so that it fits: a long label on a small button.
    bool shrinkToFit = false;
};

}  // namespace engine
