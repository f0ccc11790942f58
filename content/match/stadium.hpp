#pragma once
// The stadium around the match: the striped grass and its markings, the ground around it,
// advertising boards, four stands and the floodlight towers. Only drawn, never collided with.
#include "engine/core/world.hpp"

namespace content {

void BuildStadium(engine::World& world);

}  // namespace content
