#pragma once
// The object the host delivers gold rewards to, by name. Both scenes ask for it; the first makes
// it and it outlives every scene load after, so there is exactly one, from the front end on.
#include "engine/core/world.hpp"

namespace content {

void EnsureHostReceiver(engine::World& world);

}  // namespace content
