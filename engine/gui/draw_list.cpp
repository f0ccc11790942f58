#include "engine/gui/draw_list.hpp"

#include <algorithm>

namespace engine {

void DrawList::AddTexture(const ScreenRect& rect, const Texture* texture, Vec4 tint) {
    DrawCommand& c = commands_.emplace_back();
    c.kind = DrawCommand::Kind::Texture;
    c.rect = rect;
    c.texture = texture;
    c.tint = tint;
}

void DrawList::AddText(const ScreenRect& rect, std::string_view text, const GuiStyle& style, Vec4 tint) {
    DrawCommand& c = commands_.emplace_back();
    c.kind = DrawCommand::Kind::Text;
    c.rect = rect;
    c.text = std::string(text);
    c.font = style.font;
    c.fontSize = style.fontSize;
    c.textColor = style.textColor;
    c.alignment = style.alignment;
    c.shrinkToFit = style.shrinkToFit;
    c.tint = tint;
}

void DrawList::AddButton(const ScreenRect& rect, std::string_view text, const Texture* image,
                         const GuiStyle& style, Vec4 tint) {
    if (style.background != nullptr) AddTexture(rect, style.background, tint);
    if (image != nullptr) AddTexture(rect, image, tint);
    if (!text.empty()) AddText(rect, text, style, tint);
}

const DrawCommand* DrawList::FindText(std::string_view text) const {
    auto it = std::find_if(commands_.begin(), commands_.end(), [&](const DrawCommand& c) {
        return c.kind == DrawCommand::Kind::Text && c.text == text;
    });
    return it == commands_.end() ? nullptr : &*it;
}

const DrawCommand* DrawList::FindTexture(const Texture* texture) const {
    auto it = std::find_if(commands_.begin(), commands_.end(), [&](const DrawCommand& c) {
        return c.kind == DrawCommand::Kind::Texture && c.texture == texture;
    });
    return it == commands_.end() ? nullptr : &*it;
}

}  // namespace engine
