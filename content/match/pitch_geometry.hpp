#pragma once
// The pitch's measurements for the scene builders: the game's own (shared with the physics
// ground and triggers, the goals and the painted stadium), and the points built from them.
#include "engine/core/math.hpp"
#include "game/common/pitch.hpp"

namespace content::pitch {

using namespace touchline::pitch;

inline constexpr engine::Vec3 kCentreSpot{0.0f, kPitchHeight, 0.0f};

}  // namespace content::pitch
