#pragma once
// The GUI's draw commands for one frame, recorded in the repaint pass.
//
// How the backend draws this:
//   - Coordinates are screen pixels from the top-left corner, y down; flip to the GL viewport.
//   - Commands are drawn in list order with alpha blending and no depth test, each over the
//     ones before: retained elements first (in creation order), then everything OnGUI drew (in
//     call order). Draw the list after the 3D scene.
//   - Texture: stretch the whole texture over `rect`, multiplied by `tint` (rgba). No texture
//     means a solid rect in the tint colour.
//   - Text: lay `text` out in `font` (null: the default font) at `fontSize` pixels, in
//     `textColor` multiplied by `tint`, placed in `rect` by `alignment`. A zero-size rect is an
//     anchor point: the alignment says which part of the text sits on it (UpperLeft puts the
//     text's top-left corner there, MiddleCenter its centre). Text is not clipped to the rect;
//     with shrinkToFit, text wider than its rect (less a small margin each side) is drawn at the
//     size at which it fits.
//   - The list stays unchanged from the end of one repaint pass to the start of the next.
#include <string>
#include <string_view>
#include <vector>

#include "engine/gui/gui_style.hpp"

namespace engine {

struct DrawCommand {
    enum class Kind { Texture, Text };
    Kind kind = Kind::Texture;
    ScreenRect rect;
    const Texture* texture = nullptr;              // Texture
    std::string text;                              // Text
    const Font* font = nullptr;                    // Text
    int fontSize = 0;                              // Text
    Vec4 textColor{1.0f};                          // Text
    TextAnchor alignment = TextAnchor::UpperLeft;  // Text
    bool shrinkToFit = false;                      // Text
    Vec4 tint{1.0f};
};

class DrawList {
public:
    void Clear() { commands_.clear(); }

    void AddTexture(const ScreenRect& rect, const Texture* texture, Vec4 tint);
    void AddText(const ScreenRect& rect, std::string_view text, const GuiStyle& style, Vec4 tint);
    // A button's look: its style's background, then an image stretched over the rect, then the
    // text. Parts that are absent (no background, no image, empty text) record nothing.
    void AddButton(const ScreenRect& rect, std::string_view text, const Texture* image, const GuiStyle& style,
                   Vec4 tint);

    const std::vector<DrawCommand>& commands() const { return commands_; }
    std::size_t size() const { return commands_.size(); }
    bool empty() const { return commands_.empty(); }
    const DrawCommand& operator[](std::size_t i) const { return commands_.at(i); }

    // The first Text command showing exactly `text`, or null.
    const DrawCommand* FindText(std::string_view text) const;
    // The first Texture command drawing `texture` (null finds the first solid rect), or null.
    const DrawCommand* FindTexture(const Texture* texture) const;

private:
    std::vector<DrawCommand> commands_;
};

}  // namespace engine
