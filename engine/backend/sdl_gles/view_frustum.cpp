#include "engine/backend/sdl_gles/view_frustum.hpp"

#include <glm/glm.hpp>

namespace engine {

ViewFrustum::ViewFrustum(const Mat4& viewProjection) {
    // A point is in view when -w <= x, y, z <= w in clip space: each side is the w row plus or
    // minus one of the others.
    const Mat4 rows = glm::transpose(viewProjection);
    for (int axis = 0; axis < 3; ++axis) {
        planes_[static_cast<std::size_t>(2 * axis)] = rows[3] + rows[axis];
        planes_[static_cast<std::size_t>(2 * axis + 1)] = rows[3] - rows[axis];
    }
}

bool ViewFrustum::MayShow(const Vec3& lo, const Vec3& hi) const {
    const Vec3 centre = (lo + hi) * 0.5f;
    const Vec3 half = (hi - lo) * 0.5f;
    for (const Vec4& p : planes_) {
        const Vec3 n(p);
        // The box's corner furthest along the plane's normal.
        if (glm::dot(n, centre) + glm::dot(glm::abs(n), half) + p.w < 0.0f) return false;
    }
    return true;
}

}  // namespace engine
