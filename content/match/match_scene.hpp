#pragma once
// The match scene: pitch and goals, both teams and their keepers, the ball, the camera that
// carries the referee, and the on-screen controls.
#include "engine/core/world.hpp"

namespace content {

void BuildMatchScene(engine::World& world);

}  // namespace content
