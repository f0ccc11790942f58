#include "content/frontend/centred_widget.hpp"

#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/gui/retained.hpp"

namespace content::frontend {

void CentredWidget::Place() {
    const engine::Screen& screen = world().screen();
    const float W = static_cast<float>(screen.width);
    const float H = static_cast<float>(screen.height);
    // In the safe area, clear of a phone's notch and corners; a backdrop fills the whole screen.
    const float s = screen.safeHeight() / 500.0f;
    engine::ScreenRect rect{0.0f, 0.0f, W, H};
    if (!fillScreen) {
        engine::Vec2 centre{std::floor(screen.safeLeft() + screen.safeWidth() / 2.0f) + offset.x * s,
                            std::floor(screen.safeTop() + screen.safeHeight() / 2.0f) + offset.y * s};
        if (followsLocalPosition) {
            const engine::Vec3 local = transform().localPosition();
            centre += engine::Vec2(local.x, -local.y);
        }
        rect = {centre.x - size.x * s / 2.0f, centre.y - size.y * s / 2.0f, size.x * s, size.y * s};
    }
    const int scaledFont = static_cast<int>(std::lround(static_cast<float>(fontSize) * s));
    engine::GameObject& o = gameObject();
    if (auto* slider = o.GetComponent<engine::UiSlider>()) slider->rect = rect;
    if (auto* button = o.GetComponent<engine::UiButton>()) {
        button->rect = rect;
        if (fontSize > 0) button->style.fontSize = scaledFont;
    }
    // Pictures and texts measure from the bottom-left, anchored at the object's position.
    if (auto* picture = o.GetComponent<engine::GuiTexture>()) {
        transform().SetPosition({0.0f, 0.0f, 0.0f});
        picture->pixelInset = engine::FlipY(rect, H);
    }
    if (auto* text = o.GetComponent<engine::GuiText>()) {
        transform().SetPosition({0.0f, 0.0f, 0.0f});
        text->anchor = engine::TextAnchor::MiddleCenter;
        text->pixelOffset =
            engine::FlipY(engine::Vec2(rect.x + rect.width / 2.0f, rect.y + rect.height / 2.0f), H);
        if (fontSize > 0) text->fontSize = scaledFont;
    }
}

}  // namespace content::frontend
