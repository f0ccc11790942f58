#pragma once
// The game's two scenes: 0 is the front end, 1 the match.
#include "engine/core/world.hpp"

namespace content {

inline constexpr int kFrontEndScene = 0;
inline constexpr int kMatchScene = 1;

// Registers the builders of both scenes with the world's scene manager.
void RegisterScenes(engine::World& world);

}  // namespace content
