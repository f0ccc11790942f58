#pragma once
// A point or direction that should lie within `tolerance` (straight-line distance) of another.
#include <gtest/gtest.h>

#include "engine/core/math.hpp"

namespace touchline::testing {

inline void ExpectNear(const engine::Vec3& actual, const engine::Vec3& expected, float tolerance = 1e-4f) {
    EXPECT_LE(glm::distance(actual, expected), tolerance)
        << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not within " << tolerance
        << " of (" << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

}  // namespace touchline::testing
