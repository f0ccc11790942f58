#pragma once
// Lettering for the few pictures that carry words (the title, the instructions, the formation
// names). A built-in 5x7 font whose lit cells are joined by round strokes, so it scales up into
// smooth letters rather than blocks. Upper-case letters, digits and a little punctuation.
#include <string_view>

#include "content/assetgen/canvas.hpp"

namespace assetgen {

// `cell` is the size of one font cell in pixels: a glyph is 5 by 7 cells with one cell between
// glyphs. `weight` thickens (above 1) or thins the strokes.
Shape Text(std::string_view text, Vec topLeft, float cell, float weight = 1.0f);
Shape CentredText(std::string_view text, Vec centre, float cell, float weight = 1.0f);
float TextWidth(std::string_view text, float cell);
inline float TextHeight(float cell) { return 7.0f * cell; }

}  // namespace assetgen
