#include "game/ball/shoot_script.hpp"

#include "engine/core/world.hpp"
#include "engine/gui/retained.hpp"
#include "engine/input/input.hpp"
#include "game/ball/sphere.hpp"

namespace touchline {

void Shoot_Script::Update() {
    const auto* face = gameObject().GetComponent<engine::GuiTexture>();
    Sphere* ball = sphere ? sphere->GetComponent<Sphere>() : nullptr;
    if (face == nullptr || ball == nullptr) return;
    // Every touch overwrites the flags: the last one listed decides.
    for (const engine::Touch& touch : world().input().touches()) {
        const bool onButton = face->HitTest(touch.position);
        ball->pressiPhoneShootButton = touch.phase == engine::TouchPhase::Stationary && onButton;
        ball->pressiPhoneShootButtonEnded = touch.phase == engine::TouchPhase::Ended && onButton;
    }
}

}  // namespace touchline
