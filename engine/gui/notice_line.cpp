#include "engine/gui/notice_line.hpp"

#include <algorithm>

#include "engine/core/world.hpp"
#include "engine/gui/gui.hpp"

namespace engine {

int NoticeFontSize(int screenHeight) {
    // As large as the menu's small labels on a phone (a thirty-second of the height), and never
    // below what a desktop's small window reads.
    return std::max(13, static_cast<int>(static_cast<float>(screenHeight) / 32.0f));
}

void DrawNoticeLine(World& world, std::string_view text, float topShare, Vec4 colour) {
    const Screen& screen = world.screen();
    const float height = static_cast<float>(screen.height);
    GuiStyle style;
    style.fontSize = NoticeFontSize(screen.height);
    style.alignment = TextAnchor::UpperCenter;
    // A long line (a file's path in the reason) is drawn smaller rather than cut off at the sides.
    style.shrinkToFit = true;
    const float lineHeight = static_cast<float>(style.fontSize) * 1.5f;
    const float top = screen.safeTop() + height * topShare;
    const float margin = 0.02f * screen.safeWidth();
    const ScreenRect line{screen.safeLeft() + margin, top, screen.safeWidth() - 2.0f * margin, lineHeight};
    style.textColor = {0.0f, 0.0f, 0.0f, 0.8f};
    world.gui().Label({line.x + 1.0f, line.y + 1.0f, line.width, line.height}, text, style);
    style.textColor = colour;
    world.gui().Label(line, text, style);
}

}  // namespace engine
