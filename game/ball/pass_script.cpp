#include "game/ball/pass_script.hpp"

#include "engine/core/world.hpp"
#include "engine/gui/retained.hpp"
#include "engine/input/input.hpp"
#include "game/ball/sphere.hpp"

namespace touchline {

void Pass_Script::Update() {
    const auto* face = gameObject().GetComponent<engine::GuiTexture>();
    Sphere* ball = sphere ? sphere->GetComponent<Sphere>() : nullptr;
    if (face == nullptr || ball == nullptr) return;
    // A pass is a tap: it counts when the finger leaves the button. The last touch listed decides.
    for (const engine::Touch& touch : world().input().touches()) {
        ball->pressiPhonePassButton =
            touch.phase == engine::TouchPhase::Ended && face->HitTest(touch.position);
    }
}

}  // namespace touchline
