#pragma once
// A perspective camera. It looks along its object's forward; screen points are pixels from the
// bottom-left corner of the screen, with z the distance in front of the camera.
#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace engine {

class Camera : public Component {
public:
    Camera() : Component(NoFrameCallbacks{}) {}
    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClip = 0.3f;
    float farClip = 1000.0f;
    Vec4 backgroundColor{0.45f, 0.62f, 0.85f, 1.0f};

    // The camera on the object tagged "MainCamera", or null.
    static Camera* Main(const World& world);

    Vec3 WorldToScreenPoint(const Vec3& world) const;
    Vec3 WorldToViewportPoint(const Vec3& world) const;  // 0..1 across the screen
    float aspect() const;
};

}  // namespace engine
