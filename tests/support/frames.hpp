#pragma once
// Whole frames of a world, as the frame loop runs them.
#include "engine/core/world.hpp"

namespace touchline::testing {

// One frame at the game's rate.
inline constexpr float kDt = 1.0f / 60.0f;

inline void StepFrames(engine::World& world, int n, float dt = kDt) {
    for (int i = 0; i < n; ++i) world.Frame(dt);
}

}  // namespace touchline::testing
