#pragma once
// Places a string's glyphs as screen quads (top-left pixels, y down), aligned in a rect as the
// draw list describes: each line is aligned on its own horizontally, the block of lines as a
// whole vertically, and a zero-size rect is an anchor point.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/gui/gui_style.hpp"

namespace engine {

class FontAtlas;

struct GlyphQuad {
    ScreenRect rect;
    // Atlas pixels, not 0..1: the atlas may grow while quads wait to be drawn.
    Vec2 uv0{0.0f};  // top-left
    Vec2 uv1{0.0f};  // bottom-right
};

// Code points of UTF-8 text; a malformed byte reads as U+FFFD.
std::u32string DecodeUtf8(std::string_view text);

// The width of the text's widest line, in pixels.
float TextWidth(FontAtlas& atlas, std::string_view text);

std::vector<GlyphQuad> LayoutText(FontAtlas& atlas, std::string_view text, const ScreenRect& rect,
                                  TextAnchor alignment);

}  // namespace engine
