#pragma once
// A line of notice text across the width of the screen's safe area, at `topShare` of its height,
// in `colour`; a dark copy one pixel down and right keeps it readable over grass and menu pictures
// alike. The text grows with the screen and shrinks to keep a long line inside its width.
#include <string_view>

#include "engine/core/math.hpp"

namespace engine {

class World;

void DrawNoticeLine(World& world, std::string_view text, float topShare, Vec4 colour);
// The notice's text size on a screen `screenHeight` pixels high.
int NoticeFontSize(int screenHeight);

}  // namespace engine
