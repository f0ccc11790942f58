#pragma once
// The on-screen shoot button: tells the ball whether a still finger holds it and whether a finger
// was lifted from it in this frame.
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"

namespace touchline {

class Shoot_Script : public engine::Component {
public:
    engine::Ref<engine::GameObject> sphere;  // the ball; its Sphere gets the flags

    void Update() override;
};

}  // namespace touchline
