#include "game/ball/button_press_look.hpp"

#include "engine/core/world.hpp"
#include "engine/gui/retained.hpp"

namespace touchline {

void ButtonPressLook::Update() {
    auto* face = gameObject().GetComponent<engine::GuiTexture>();
    if (face == nullptr) return;
    const engine::Input& input = world().input();
    bool pressed = key != engine::KeyCode::None && input.GetKey(key);
    for (const engine::Touch& touch : input.touches()) {
        const bool down =
            touch.phase != engine::TouchPhase::Ended && touch.phase != engine::TouchPhase::Canceled;
        pressed = pressed || (down && face->HitTest(touch.position));
    }
    const float shade = pressed ? kPressedShade : 1.0f;
    face->color = {shade, shade, shade, face->color.a};
}

}  // namespace touchline
