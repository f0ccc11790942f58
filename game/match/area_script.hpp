#pragma once
// On each penalty-area trigger: a keeper who leaves his area is sent back to his spot, in any
// match state.
#include "engine/core/component.hpp"

namespace touchline {

class Area_Script : public engine::Component {
public:
    void OnTriggerExit(engine::Collider& other) override;
};

}  // namespace touchline
