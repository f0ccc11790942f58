#include "game/frontend/menu_focus.hpp"

#include <cmath>
#include <limits>

#include "engine/input/input.hpp"

namespace touchline {

using engine::KeyCode;

void MenuFocus::BeginPass(const engine::Input& input, bool layoutPass) {
    items_.clear();
    pageDefault_ = -1;
    layout_ = layoutPass;
    press_ = tab_ = shift_ = pointer_ = taken_ = false;
    moveX_ = moveY_ = 0;
    if (!layoutPass) return;
    press_ = input.GetKeyDown(KeyCode::Return) || input.GetKeyDown(KeyCode::Space);
    tab_ = input.GetKeyDown(KeyCode::Tab);
    shift_ = input.GetKey(KeyCode::LeftShift) || input.GetKey(KeyCode::RightShift);
    moveX_ = (input.GetKeyDown(KeyCode::RightArrow) ? 1 : 0) - (input.GetKeyDown(KeyCode::LeftArrow) ? 1 : 0);
    moveY_ = (input.GetKeyDown(KeyCode::DownArrow) ? 1 : 0) - (input.GetKeyDown(KeyCode::UpArrow) ? 1 : 0);
    for (const engine::Touch& t : input.touches())
        pointer_ = pointer_ || t.phase == engine::TouchPhase::Began;
}

int MenuFocus::FocusedIndex() const {
    if (focus_) {
        for (std::size_t i = 0; i < items_.size(); ++i) {
            if (items_[i].rect == *focus_) return static_cast<int>(i);
        }
    }
    if (pageDefault_ >= 0) return pageDefault_;
    return items_.empty() ? -1 : 0;
}

bool MenuFocus::Holds(const engine::ScreenRect& rect) {
    // Only the first button on the focused rect takes the key, once a pass.
    if (!layout_ || taken_ || !focus_ || !(rect == *focus_)) return false;
    taken_ = true;
    return true;
}

bool MenuFocus::Offer(const engine::ScreenRect& rect, bool pageDefault) {
    items_.push_back({rect, false});
    if (pageDefault) pageDefault_ = static_cast<int>(items_.size()) - 1;
    return press_ && Holds(rect);
}

int MenuFocus::OfferSlider(const engine::ScreenRect& rect) {
    items_.push_back({rect, true});
    return moveX_ != 0 && Holds(rect) ? moveX_ : 0;
}

int MenuFocus::Nearest(int from, float dx, float dy) const {
    const engine::ScreenRect& a = items_[from].rect;
    const float ax = a.x + a.width / 2.0f;
    const float ay = a.y + a.height / 2.0f;
    int best = -1;
    float bestScore = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < items_.size(); ++i) {
        if (static_cast<int>(i) == from) continue;
        const engine::ScreenRect& b = items_[i].rect;
        const float ox = b.x + b.width / 2.0f - ax;
        const float oy = b.y + b.height / 2.0f - ay;
        const float along = ox * dx + oy * dy;
        if (along <= 1.0f) continue;
        const float across = std::abs(ox * dy - oy * dx);
        // Straight ahead beats off to the side.
        const float score = along + 2.0f * across;
        if (score < bestScore) {
            bestScore = score;
            best = static_cast<int>(i);
        }
    }
    return best;
}

void MenuFocus::EndPass() {
    if (!layout_) return;
    if (pointer_) visible_ = false;
    // A new page or overlay puts the focus on its default button.
    if (pageDefault_ >= 0 && !(lastDefault_ && *lastDefault_ == items_[pageDefault_].rect)) {
        lastDefault_ = items_[pageDefault_].rect;
        focus_ = lastDefault_;
        return;
    }
    const int current = FocusedIndex();
    if (current < 0) return;
    const bool onSlider = items_[current].slider;
    int target = current;
    if (tab_) {
        const int n = static_cast<int>(items_.size());
        target = (current + (shift_ ? n - 1 : 1)) % n;
    } else if (moveY_ != 0 || (moveX_ != 0 && !onSlider)) {
        const int found = moveY_ != 0 ? Nearest(current, 0.0f, static_cast<float>(moveY_))
                                      : Nearest(current, static_cast<float>(moveX_), 0.0f);
        if (found >= 0) target = found;
    }
    if (tab_ || moveX_ != 0 || moveY_ != 0) visible_ = true;
    // Kept even without a key, so that the next pass knows its focused button as it offers it.
    focus_ = items_[target].rect;
}

std::optional<engine::ScreenRect> MenuFocus::focused() const {
    const int i = FocusedIndex();
    if (i < 0) return std::nullopt;
    return items_[i].rect;
}

std::optional<engine::ScreenRect> MenuFocus::shown() const { return visible_ ? focused() : std::nullopt; }

}  // namespace touchline
