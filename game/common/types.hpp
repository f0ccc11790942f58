#pragma once
// The shared value types of the game, in the pitch frame: x across, y up, z along the pitch
// (the home team defends -z and attacks +z), metres.
#include "engine/core/math.hpp"
#include "engine/gui/gui.hpp"

namespace touchline {

using engine::Quat;
using engine::Vec2;
using engine::Vec3;
using engine::Vec4;

// The pitch as the minimap shows it.
inline constexpr float kPitchMinZ = -54.0f;
inline constexpr float kPitchMaxZ = 55.0f;
inline constexpr float kPitchMinX = -37.0f;
inline constexpr float kPitchMaxX = 37.0f;

}  // namespace touchline
