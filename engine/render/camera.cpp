#include "engine/render/camera.hpp"

#include <cmath>

#include "engine/core/trig.hpp"
#include "engine/core/world.hpp"

namespace engine {

Camera* Camera::Main(const World& world) {
    GameObject* o = world.FindWithTag("MainCamera");
    return o ? o->GetComponent<Camera>() : nullptr;
}

float Camera::aspect() const {
    const Screen& s = world().screen();
    // A window with no width or no height (minimised) has no shape: dividing by its zero
    // aspect would put every screen point at infinity, and infinity times the zero width at NaN.
    if (s.width <= 0 || s.height <= 0) return 1.0f;
    return static_cast<float>(s.width) / static_cast<float>(s.height);
}

Vec3 Camera::WorldToViewportPoint(const Vec3& p) const {
    const Vec3 v = transform().InverseTransformPoint(p);
    const float halfHeight = Tan(glm::radians(fieldOfView) * 0.5f);
    // Points behind the camera mirror, as they do in most engines; callers check z.
    const float z = std::abs(v.z) < 1e-6f ? 1e-6f : v.z;
    const float x = v.x / (z * halfHeight * aspect());
    const float y = v.y / (z * halfHeight);
    return {(x + 1.0f) * 0.5f, (y + 1.0f) * 0.5f, v.z};
}

Vec3 Camera::WorldToScreenPoint(const Vec3& p) const {
    const Vec3 vp = WorldToViewportPoint(p);
    const Screen& s = world().screen();
    return {vp.x * static_cast<float>(s.width), vp.y * static_cast<float>(s.height), vp.z};
}

}  // namespace engine
