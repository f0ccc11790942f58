#pragma once
// Retained GUI elements: components that draw themselves every repaint without any OnGUI code.
// Show or hide one by enabling its component or activating its object; a hidden element draws
// nothing and takes no presses (and one hidden while pressed loses the press).
//
// They are drawn before the immediate GUI, in the order they were created, and take pointer
// presses before any immediate Button (see gui.hpp).
//
// GuiTexture and GuiText are placed like a classic screen overlay: the object's position x and y,
// in 0..1 of the screen's width and height, is an anchor point measured from the bottom-left
// corner, and the pixel inset or offset is added to it; with `inSafeArea` the anchor is in 0..1
// of the screen's safe area instead, clear of a phone's notch and corners. UiSlider and UiButton
// take a plain top-left rect.
#include <functional>
#include <string>

#include "engine/core/component.hpp"
#include "engine/gui/draw_list.hpp"
#include "engine/gui/gui_style.hpp"

namespace engine {

class Gui;

class GuiElement : public Component {
public:
    GuiElement() : Component(NoFrameCallbacks{}) {}
    // Joins the GUI's draw order; a subclass that overrides Awake calls this first.
    void Awake() override;

    bool inSafeArea = false;

protected:
    friend class Gui;
    virtual void Record(DrawList& list) const = 0;
    // Pointer hooks, with points in top-left pixels. An element that returns true from
    // WantsPress holds that finger until it is released or cancelled.
    virtual bool WantsPress(Vec2 /*point*/) const { return false; }
    virtual void OnPointerDown(Vec2 /*point*/) {}
    virtual void OnPointerMove(Vec2 /*point*/) {}
    virtual void OnPointerUp(Vec2 /*point*/) {}
    virtual void OnPointerCancel() {}

    // The object's x, y position as a 0..1 screen anchor, in pixels from the bottom-left.
    Vec2 anchorPixels() const;
    float screenHeight() const;
};

class GuiTexture : public GuiElement {
public:
    const Texture* texture = nullptr;  // none: a solid rect in `color`
    ScreenRect pixelInset;             // from the anchor, bottom-left coordinates
    Vec4 color{1.0f};                  // tint with alpha

    ScreenRect screenRectFromBottomLeft() const;
    // Whether a visible texture covers the point (pixels from the bottom-left).
    bool HitTest(Vec2 screenPointFromBottomLeft) const;

private:
    void Record(DrawList& list) const override;
};

class GuiText : public GuiElement {
public:
    std::string text;
    const Font* font = nullptr;
    int fontSize = 16;
    Vec4 color{1.0f};
    // Which part of the text sits on the anchor point.
    TextAnchor anchor = TextAnchor::UpperLeft;
    Vec2 pixelOffset{0.0f};  // from the anchor, bottom-left coordinates

    Vec2 screenPointFromBottomLeft() const;

private:
    void Record(DrawList& list) const override;
};

// A horizontal slider: a track over `rect`, a fill from its left edge up to the value, and a square
// handle as tall as the track. A touch that begins on the track drags the value, which follows the
// finger's x across the rect. A bar that only shows progress hides its handle and takes no touch.
class UiSlider : public GuiElement {
public:
    ScreenRect rect;  // top-left pixels
    bool interactable = true;
    const Texture* trackTexture = nullptr;   // none: a solid rect
    const Texture* handleTexture = nullptr;  // none: a solid rect
    const Texture* fillTexture = nullptr;    // none: no fill
    bool handleVisible = true;
    Vec4 trackColor{0.5f, 0.5f, 0.5f, 1.0f};
    Vec4 fillColor{1.0f};
    Vec4 handleColor{1.0f};
    // Called whenever the value changes, from a drag or SetValue.
    std::function<void(float)> onValueChanged;

    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    float value() const { return value_; }
    // Re-clamps the value into the new range.
    void SetRange(float minValue, float maxValue);
    void SetValue(float value);  // clamped to the range
    ScreenRect handleRect() const;
    // The track's part from its left edge up to the value.
    ScreenRect fillRect() const;

private:
    void Record(DrawList& list) const override;
    bool WantsPress(Vec2 point) const override;
    void OnPointerDown(Vec2 point) override;
    void OnPointerMove(Vec2 point) override;
    void OnPointerUp(Vec2 point) override;
    void OnPointerCancel() override { dragging_ = false; }
    void Follow(Vec2 point);
    float fraction() const;  // of the way from min to max

    float min_ = 0.0f;
    float max_ = 1.0f;
    float value_ = 0.0f;
    bool dragging_ = false;  // one finger at a time
};

// A button over `rect` (top-left pixels): `texture` as its face, then `label` in `style`.
// Clicked when a press that began on it is released on it.
class UiButton : public GuiElement {
public:
    ScreenRect rect;
    std::string label;
    const Texture* texture = nullptr;
    GuiStyle style;
    Vec4 color{1.0f};  // tint
    std::function<void()> onClick;

private:
    void Record(DrawList& list) const override;
    bool WantsPress(Vec2 point) const override { return rect.Contains(point); }
    void OnPointerUp(Vec2 point) override;
};

}  // namespace engine
