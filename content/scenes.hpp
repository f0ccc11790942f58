#pragma once
// The game's two scenes: 0 is the front end, 1 the match.
#include "engine/core/world.hpp"
#include "game/common/scenes.hpp"

namespace content {

using touchline::kFrontEndScene;
using touchline::kMatchScene;

// Registers the builders of both scenes with the world's scene manager.
void RegisterScenes(engine::World& world);

}  // namespace content
