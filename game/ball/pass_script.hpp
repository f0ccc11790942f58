#pragma once
// The on-screen pass button: a tap, registered when the finger leaves the button.
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"

namespace touchline {

class Pass_Script : public engine::Component {
public:
    engine::Ref<engine::GameObject> sphere;  // the ball; its Sphere gets the flag

    void Update() override;
};

}  // namespace touchline
