#pragma once
// Shows an on-screen button pressed: its picture dims while a finger is on it or while the key
// that stands for it is held, so that a tap is seen to land. It leaves the picture's alpha to
// whoever hides it while the match is halted, and feeds no control.
#include "engine/core/component.hpp"
#include "engine/input/input.hpp"

namespace touchline {

class ButtonPressLook : public engine::Component {
public:
    static constexpr float kPressedShade = 0.6f;

    engine::KeyCode key = engine::KeyCode::None;

    void Update() override;
};

}  // namespace touchline
