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

}  // namespace touchline
