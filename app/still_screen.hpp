#pragma once
// Whether the window may draw slowly: in the menu, and while a match is halted (paused or at full
// time), nothing on screen needs a fast picture.
#include "engine/core/world.hpp"

namespace touchline::app {

bool ScreenIsStill(const engine::World& world);

}  // namespace touchline::app
