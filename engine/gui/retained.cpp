#include "engine/gui/retained.hpp"

#include <algorithm>

#include "engine/core/transform.hpp"
#include "engine/core/world.hpp"
#include "engine/gui/gui.hpp"

namespace engine {

void GuiElement::Awake() { world().gui().Register(*this); }

Vec2 GuiElement::anchorPixels() const {
    const Screen& s = world().screen();
    const Vec3 p = transform().position();
    if (inSafeArea) return s.SafeAnchor(p.x, p.y);
    return {p.x * static_cast<float>(s.width), p.y * static_cast<float>(s.height)};
}

float GuiElement::screenHeight() const { return static_cast<float>(world().screen().height); }

ScreenRect GuiTexture::screenRectFromBottomLeft() const {
    const Vec2 a = anchorPixels();
    return {a.x + pixelInset.x, a.y + pixelInset.y, pixelInset.width, pixelInset.height};
}

bool GuiTexture::HitTest(Vec2 screenPointFromBottomLeft) const {
    return isActiveAndEnabled() && screenRectFromBottomLeft().Contains(screenPointFromBottomLeft);
}

void GuiTexture::Record(DrawList& list) const {
    list.AddTexture(FlipY(screenRectFromBottomLeft(), screenHeight()), texture, color);
}

Vec2 GuiText::screenPointFromBottomLeft() const { return anchorPixels() + pixelOffset; }

void GuiText::Record(DrawList& list) const {
    if (text.empty()) return;
    const Vec2 p = FlipY(screenPointFromBottomLeft(), screenHeight());
    const GuiStyle style{font, fontSize, color, anchor, nullptr};
    list.AddText({p.x, p.y, 0.0f, 0.0f}, text, style, Vec4{1.0f});
}

void UiSlider::SetRange(float minValue, float maxValue) {
    min_ = minValue;
    max_ = std::max(minValue, maxValue);
    SetValue(value_);
}

void UiSlider::SetValue(float value) {
    const float clamped = std::clamp(value, min_, max_);
    if (clamped == value_) return;
    value_ = clamped;
    if (onValueChanged) onValueChanged(value_);
}

float UiSlider::fraction() const { return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0.0f; }

ScreenRect UiSlider::handleRect() const {
    const float side = rect.height;
    return {rect.x + fraction() * rect.width - side * 0.5f, rect.y, side, side};
}

ScreenRect UiSlider::fillRect() const { return {rect.x, rect.y, fraction() * rect.width, rect.height}; }

void UiSlider::Record(DrawList& list) const {
    list.AddTexture(rect, trackTexture, trackColor);
    if (fillTexture != nullptr && fraction() > 0.0f) list.AddTexture(fillRect(), fillTexture, fillColor);
    if (handleVisible) list.AddTexture(handleRect(), handleTexture, handleColor);
}

bool UiSlider::WantsPress(Vec2 point) const { return interactable && !dragging_ && rect.Contains(point); }

void UiSlider::OnPointerDown(Vec2 point) {
    dragging_ = true;
    Follow(point);
}

void UiSlider::OnPointerMove(Vec2 point) {
    if (interactable) Follow(point);
}

void UiSlider::OnPointerUp(Vec2 point) {
    OnPointerMove(point);
    dragging_ = false;
}

void UiSlider::Follow(Vec2 point) {
    const float t = rect.width > 0.0f ? Clamp01((point.x - rect.x) / rect.width) : 0.0f;
    SetValue(min_ + t * (max_ - min_));
}

void UiButton::Record(DrawList& list) const { list.AddButton(rect, label, texture, style, color); }

void UiButton::OnPointerUp(Vec2 point) {
    if (rect.Contains(point) && onClick) onClick();
}

}  // namespace engine
