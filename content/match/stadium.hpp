#pragma once
// The stadium around the match: the striped grass and its markings, the ground around it,
// advertising boards, four stands and the floodlight towers. Only drawn, never collided with.
#include "engine/core/world.hpp"
#include "engine/resources/resources.hpp"

namespace content {

void BuildStadium(engine::World& world);
// Makes the stadium's meshes in `resources`, ahead of BuildStadium.
void PrepareStadiumMeshes(engine::Resources& resources);

}  // namespace content
