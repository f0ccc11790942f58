#pragma once
// On each touchline trigger: a ball crossing it in open play starts a throw-in; a player without
// the ball who runs over it is sent back.
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "game/common/types.hpp"

namespace touchline {

class Sphere;

class Banda_Script : public engine::Component {
public:
    engine::Ref<Sphere> sphere;
    Vec3 direction_saque{0.0f};  // data only, never read

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace touchline
