#pragma once
// The keyboard's path over the menu's buttons. Every pass the menu offers its buttons in the
// order it draws them; one of them holds the focus. In the layout pass the arrows move the focus
// to the nearest button that way, Tab and Shift+Tab step through them in order, and Enter (or
// Space, a gamepad's A) presses the focused one. Left and Right on a focused slider move it.
//
// The focus is known by its rect, so it stays on its button while the page stays. A new page or
// overlay (known by its default button) puts it on that default, so Enter always does the obvious
// thing: leaves the title, goes on, starts the match, closes the panel, leaves the dialog.
#include <optional>
#include <vector>

#include "engine/gui/gui_style.hpp"

namespace engine {
class Input;
}

namespace touchline {

class MenuFocus {
public:
    // Starts a pass; only a layout pass reads the keys and acts.
    void BeginPass(const engine::Input& input, bool layoutPass);
    // Offers a button. True when Enter presses it in this layout pass. Of the buttons offered as
    // the default, the last one in the pass is the page's default (an overlay's over its page's).
    bool Offer(const engine::ScreenRect& rect, bool pageDefault = false);
    // Offers a slider: -1 or +1 when Left or Right moves it in this layout pass, else 0.
    int OfferSlider(const engine::ScreenRect& rect);
    // Ends the pass: a layout pass moves the focus by this frame's keys.
    void EndPass();

    // The focused button's rect once the keyboard has been used, until a touch or click.
    std::optional<engine::ScreenRect> shown() const;
    std::optional<engine::ScreenRect> focused() const;

private:
    struct Item {
        engine::ScreenRect rect;
        bool slider;
    };
    int FocusedIndex() const;
    bool Holds(const engine::ScreenRect& rect);
    int Nearest(int from, float dx, float dy) const;

    std::vector<Item> items_;
    int pageDefault_ = -1;
    std::optional<engine::ScreenRect> focus_;
    std::optional<engine::ScreenRect> lastDefault_;
    bool visible_ = false;
    bool layout_ = false;
    // This pass's keys.
    bool press_ = false;
    bool tab_ = false;
    bool shift_ = false;
    int moveX_ = 0;
    int moveY_ = 0;
    bool pointer_ = false;
    bool taken_ = false;  // a button has taken this pass's key
};

}  // namespace touchline
