#pragma once
// The screen the game draws on, in drawable pixels, and the part of it a player can see and reach
// whole: a phone's notch, rounded corners and home bar take bands off its edges (the safe-area
// insets). The picture may fill the whole screen; what the player reads or touches keeps inside
// the safe area. On a desktop the insets are zero.
#include <algorithm>

#include "engine/core/math.hpp"

namespace engine {

struct SafeInsets {
    float left = 0.0f;
    float top = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;
    bool operator==(const SafeInsets&) const = default;
};

struct Screen {
    int width = 1280;
    int height = 720;
    SafeInsets safe{};

    // The safe area's left edge, size and bottom edge; never less than nothing, however large
    // the insets a page reports.
    float safeLeft() const { return std::clamp(safe.left, 0.0f, static_cast<float>(width)); }
    float safeBottom() const { return std::clamp(safe.bottom, 0.0f, static_cast<float>(height)); }
    float safeWidth() const {
        return std::max(0.0f, static_cast<float>(width) - safeLeft() - std::max(0.0f, safe.right));
    }
    float safeHeight() const {
        return std::max(0.0f, static_cast<float>(height) - safeBottom() - std::max(0.0f, safe.top));
    }
    float safeTop() const { return static_cast<float>(height) - safeBottom() - safeHeight(); }
    float safeRight() const { return static_cast<float>(width) - safeLeft() - safeWidth(); }
    // A point at (ax, ay), in 0..1 of the safe area from its bottom-left corner, in pixels from
    // the screen's bottom-left.
    Vec2 SafeAnchor(float ax, float ay) const {
        return {safeLeft() + ax * safeWidth(), safeBottom() + ay * safeHeight()};
    }
};

}  // namespace engine
