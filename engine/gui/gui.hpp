#pragma once
// Immediate-mode GUI with recorded draw commands. Rects are screen pixels from the top-left
// corner, y down.
//
// Each frame the world runs two passes over every component's OnGUI:
//   - Layout: this frame's touches become pointer events. Retained elements (retained.hpp) take
//     them first, in creation order; then each Button, in call order, may take a press on its
//     rect and reports a click. Nothing is drawn.
//   - Repaint: the draw list is cleared, the visible retained elements record themselves (in
//     creation order), then every DrawTexture, Label and Button records in call order, so the
//     immediate GUI draws over the retained one. Button returns false here.
//
// Pointer rules: a touch that began is a press; it belongs to the first control whose rect holds
// it (retained first, then buttons in call order). The control that holds a press reports a click
// in the layout pass that sees its release, if the release is inside its rect; a release outside,
// or a cancelled touch, reports nothing. Each finger is tracked on its own, so several buttons can
// be pressed at once.
//
// Buttons have no names: a button is known by its position in the pass's call order, counted
// afresh each pass. A UI whose buttons change order (or appear and vanish) between a press and
// its release may hand the release to a different button; the game's screens never do that.
#include <string_view>
#include <vector>

#include "engine/core/handle.hpp"
#include "engine/gui/draw_list.hpp"
#include "engine/gui/gui_style.hpp"

namespace engine {

class World;
class GuiElement;

enum class GuiPass { Layout, Repaint };

class Gui {
public:
    explicit Gui(World& world);
    ~Gui();
    Gui(const Gui&) = delete;
    Gui& operator=(const Gui&) = delete;

    // Called by the world around the two OnGUI passes of a frame.
    void BeginPass(GuiPass pass);
    void EndPass();
    GuiPass currentPass() const { return pass_; }

    // Tint for what the calls below draw (rgba); it stays set until changed.
    Vec4 color{1.0f};

    // Stretches the texture over the rect. No texture draws nothing.
    void DrawTexture(const ScreenRect& rect, const Texture* texture);
    // A solid rect of `fill` (times the tint).
    void DrawRect(const ScreenRect& rect, Vec4 fill);
    void Label(const ScreenRect& rect, std::string_view text, const GuiStyle& style = {});
    // True in the layout pass that sees this button clicked. With no background and no content
    // the button is invisible but still takes presses.
    bool Button(const ScreenRect& rect, std::string_view text, const GuiStyle& style = {});
    bool Button(const ScreenRect& rect, const Texture* image, const GuiStyle& style = {});

    // The last repaint's commands; unchanged until the next repaint begins.
    const DrawList& drawList() const { return drawList_; }

private:
    friend class GuiElement;
    enum class PointerKind { Press, Move, Release, Cancel };
    struct PointerEvent {
        int fingerId;
        PointerKind kind;
        Vec2 point;  // top-left pixels
        bool claimed = false;
    };
    // Who holds a finger's press: a retained element, or the button with this control id.
    struct Grab {
        int fingerId;
        Ref<GuiElement> element;
        int controlId = -1;
        bool retained() const { return controlId < 0; }
    };

    void Register(GuiElement& element);  // from a retained element's Awake
    void GatherEvents();
    void DropLostGrabs();
    void DispatchToRetained();
    void PressRetained(PointerEvent& event);
    void RecordRetained();
    bool DoButton(const ScreenRect& rect, std::string_view text, const Texture* image, const GuiStyle& style);
    bool recording() const { return inPass_ && pass_ == GuiPass::Repaint; }
    std::vector<Grab>::iterator FindGrab(int fingerId);

    World& world_;
    GuiPass pass_ = GuiPass::Layout;
    bool inPass_ = false;
    int nextControlId_ = 0;
    std::vector<PointerEvent> events_;       // this frame's, during the layout pass
    std::vector<Grab> grabs_;                // presses not yet released
    std::vector<Ref<GuiElement>> elements_;  // retained, in creation order
    DrawList drawList_;
};

}  // namespace engine
