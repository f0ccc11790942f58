#pragma once
// Vectors and rotations in the game's frame: +x right, +y up, +z forward, metres.
// A positive turn about +y carries +z toward +x. GLM's rotation maths already does this;
// only the renderer has to flip z when it builds clip space.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr Vec3 kRight{1.0f, 0.0f, 0.0f};
inline constexpr Vec3 kUp{0.0f, 1.0f, 0.0f};
inline constexpr Vec3 kForward{0.0f, 0.0f, 1.0f};

// Rotation of `degrees` about `axis` (need not be unit length).
Quat AngleAxis(float degrees, const Vec3& axis);

// Euler angles in degrees, applied z first, then x, then y.
Quat FromEuler(const Vec3& degrees);
Vec3 ToEuler(const Quat& q);  // each angle in [0, 360)

// Rotation whose forward is `forward` and whose up is as close to `up` as it can be.
// A zero forward gives the identity.
Quat LookRotation(const Vec3& forward, const Vec3& up = kUp);

// Rotation carrying direction `from` onto direction `to`.
Quat FromToRotation(const Vec3& from, const Vec3& to);

// Spherical interpolation, t clamped to [0, 1].
Quat Slerp(const Quat& a, const Quat& b, float t);
// What a slerp from `a` to `b` needs that depends on the two alone, for many samples along one
// arc; SlerpAlong(MakeSlerpArc(a, b), t) is Slerp(a, b, t) bit for bit, for t in [0, 1].
struct SlerpArc {
    Quat from;
    Quat to;  // `b`, negated when that is the shorter way round
    float angle = 0.0f;
    float sinAngle = 0.0f;
    bool linear = false;  // so close that sin(angle) nears zero: they are mixed instead
};
SlerpArc MakeSlerpArc(const Quat& a, const Quat& b);
Quat SlerpAlong(const SlerpArc& arc, float t);

// Turns `from` toward `to` by at most `maxDegrees`.
Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees);

float Angle(const Quat& a, const Quat& b);  // degrees
float Angle(const Vec3& a, const Vec3& b);  // degrees, 0 when either is zero

Vec3 Lerp(const Vec3& a, const Vec3& b, float t);  // t clamped to [0, 1]
float Lerp(float a, float b, float t);             // t clamped to [0, 1]
float Clamp(float v, float lo, float hi);
float Clamp01(float v);
Vec3 Normalized(const Vec3& v);  // zero stays zero
float Magnitude(const Vec3& v);
float Distance(const Vec3& a, const Vec3& b);

}  // namespace engine
