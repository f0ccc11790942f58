#pragma once
// The middle of a set of measurements, as the frame judges use it: a few slow frames among many
// move it little.
#include <algorithm>
#include <cstddef>
#include <vector>

namespace engine {

// The middle value of `values` (the upper of the two middle ones for an even count), found by a
// partial sort that reorders them. `values` must not be empty.
inline double MedianInPlace(std::vector<double>& values) {
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

}  // namespace engine
