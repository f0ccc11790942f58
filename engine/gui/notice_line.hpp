#pragma once
// A line of notice text across the whole width of the screen, at `topShare` of its height, in
// `colour`; a dark copy one pixel down and right keeps it readable over grass and menu pictures
// alike.
#include <string_view>

#include "engine/core/math.hpp"

namespace engine {

class World;

void DrawNoticeLine(World& world, std::string_view text, float topShare, Vec4 colour);

}  // namespace engine
