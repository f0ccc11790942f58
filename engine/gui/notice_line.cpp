#include "engine/gui/notice_line.hpp"

#include <algorithm>

#include "engine/core/world.hpp"
#include "engine/gui/gui.hpp"

namespace engine {

void DrawNoticeLine(World& world, std::string_view text, float topShare, Vec4 colour) {
    const float width = static_cast<float>(world.screen().width);
    const float height = static_cast<float>(world.screen().height);
    GuiStyle style;
    style.fontSize = std::max(12, static_cast<int>(height / 45.0f));
    style.alignment = TextAnchor::UpperCenter;
    const float lineHeight = static_cast<float>(style.fontSize) * 1.5f;
    const float top = height * topShare;
    style.textColor = {0.0f, 0.0f, 0.0f, 0.8f};
    world.gui().Label({1.0f, top + 1.0f, width, lineHeight}, text, style);
    style.textColor = colour;
    world.gui().Label({0.0f, top, width, lineHeight}, text, style);
}

}  // namespace engine
