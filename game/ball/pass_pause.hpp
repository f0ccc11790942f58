#pragma once
// Hides its object's screen picture while the match is halted (paused or over).
#include "engine/core/component.hpp"

namespace touchline {

class Pass_pause : public engine::Component {
public:
    void Update() override;
};

}  // namespace touchline
