#pragma once
// The six planes of a camera's view, taken from its world-to-clip matrix, for leaving out what
// cannot show: the software rasteriser sets up and clips every triangle it is given, seen or not.
#include <array>

#include "engine/core/math.hpp"

namespace engine {

class ViewFrustum {
public:
    explicit ViewFrustum(const Mat4& viewProjection);
    // False only when the world-space box lies wholly outside one of the planes; a box near a
    // corner may be kept though it does not show.
    bool MayShow(const Vec3& lo, const Vec3& hi) const;

private:
    std::array<Vec4, 6> planes_;  // xyz inward normal, w offset: inside where dot >= 0
};

}  // namespace engine
