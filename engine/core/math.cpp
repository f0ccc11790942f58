#include "engine/core/math.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/trig.hpp"

namespace engine {

namespace {
constexpr float kEpsilon = 1e-6f;
float WrapDegrees(float d) {
    d = std::fmod(d, 360.0f);
    if (d < 0.0f) d += 360.0f;
    if (d >= 360.0f) d -= 360.0f;
    return d;
}
}  // namespace

Quat AngleAxis(float degrees, const Vec3& axis) {
    const float len = glm::length(axis);
    if (len < kEpsilon) return Quat(1, 0, 0, 0);
    const float half = glm::radians(degrees) * 0.5f;
    return Quat(Cos(half), axis / len * Sin(half));
}

Quat FromEuler(const Vec3& degrees) {
    return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vec3 ToEuler(const Quat& q) {
    // Inverse of FromEuler: R = Ry * Rx * Rz.
    const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    // m[col][row]; the element in row 1, column 2 is -sin(x).
    const float sx = Clamp(-m[2][1], -1.0f, 1.0f);
    const float x = Asin(sx);
    float y = 0.0f;
    float z = 0.0f;
    if (std::abs(sx) < 0.9999f) {
        y = Atan2(m[2][0], m[2][2]);
        z = Atan2(m[0][1], m[1][1]);
    } else {
        // Gimbal lock: fold the whole turn into y.
        y = Atan2(-m[0][2], m[0][0]);
    }
    return {WrapDegrees(glm::degrees(x)), WrapDegrees(glm::degrees(y)), WrapDegrees(glm::degrees(z))};
}

Quat LookRotation(const Vec3& forward, const Vec3& up) {
    if (glm::length(forward) < kEpsilon) return Quat(1, 0, 0, 0);
    const Vec3 f = glm::normalize(forward);
    Vec3 r = glm::cross(up, f);
    if (glm::length(r) < kEpsilon) {
        // Looking straight along up: pick any right that is square to forward.
        r = glm::cross(std::abs(f.x) < 0.9f ? kRight : kForward, f);
        r = glm::cross(f, glm::cross(r, f));
        if (glm::length(r) < kEpsilon) r = kRight;
    }
    r = glm::normalize(r);
    const Vec3 u = glm::cross(f, r);
    glm::mat3 basis(r, u, f);  // columns
    return glm::normalize(glm::quat_cast(basis));
}

Quat FromToRotation(const Vec3& from, const Vec3& to) {
    if (glm::length(from) < kEpsilon || glm::length(to) < kEpsilon) return Quat(1, 0, 0, 0);
    const Vec3 f = glm::normalize(from);
    const Vec3 t = glm::normalize(to);
    const float cosTheta = glm::dot(f, t);
    if (cosTheta >= 1.0f - glm::epsilon<float>()) return Quat(1, 0, 0, 0);
    if (cosTheta < -1.0f + glm::epsilon<float>()) {
        // Opposite: half a turn about an axis square to `from` (up, when `from` lies flat).
        Vec3 axis = glm::cross(kForward, f);
        if (glm::dot(axis, axis) < glm::epsilon<float>()) axis = glm::cross(kRight, f);
        return AngleAxis(180.0f, axis);
    }
    const Vec3 axis = glm::cross(f, t);
    const float s = std::sqrt((1.0f + cosTheta) * 2.0f);
    const float invs = 1.0f / s;
    return Quat(s * 0.5f, axis.x * invs, axis.y * invs, axis.z * invs);
}

SlerpArc MakeSlerpArc(const Quat& a, const Quat& b) {
    SlerpArc arc;
    arc.from = a;
    arc.to = b;
    float cosTheta = glm::dot(a, b);
    if (cosTheta < 0.0f) {  // the short way round
        arc.to = -b;
        cosTheta = -cosTheta;
    }
    arc.linear = cosTheta > 1.0f - glm::epsilon<float>();
    if (!arc.linear) {
        arc.angle = Acos(cosTheta);
        arc.sinAngle = Sin(arc.angle);
    }
    return arc;
}

Quat SlerpAlong(const SlerpArc& arc, float t) {
    const Quat& a = arc.from;
    const Quat& to = arc.to;
    if (arc.linear) {
        return Quat(glm::mix(a.w, to.w, t), glm::mix(a.x, to.x, t), glm::mix(a.y, to.y, t),
                    glm::mix(a.z, to.z, t));
    }
    return (Sin((1.0f - t) * arc.angle) * a + Sin(t * arc.angle) * to) / arc.sinAngle;
}

Quat Slerp(const Quat& a, const Quat& b, float t) { return SlerpAlong(MakeSlerpArc(a, b), Clamp01(t)); }

float Angle(const Quat& a, const Quat& b) {
    const float d = std::min(std::abs(glm::dot(glm::normalize(a), glm::normalize(b))), 1.0f);
    return glm::degrees(2.0f * Acos(d));
}

Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees) {
    const float angle = Angle(from, to);
    if (angle < kEpsilon) return to;
    return Slerp(from, to, std::min(1.0f, maxDegrees / angle));
}

float Angle(const Vec3& a, const Vec3& b) {
    const float la = glm::length(a);
    const float lb = glm::length(b);
    if (la < kEpsilon || lb < kEpsilon) return 0.0f;
    return glm::degrees(Acos(Clamp(glm::dot(a, b) / (la * lb), -1.0f, 1.0f)));
}

Vec3 Lerp(const Vec3& a, const Vec3& b, float t) { return a + (b - a) * Clamp01(t); }
float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
float Clamp(float v, float lo, float hi) { return std::max(lo, std::min(hi, v)); }
float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
Vec3 Normalized(const Vec3& v) {
    const float l = glm::length(v);
    return l < kEpsilon ? Vec3(0.0f) : v / l;
}
float Magnitude(const Vec3& v) { return glm::length(v); }
float Distance(const Vec3& a, const Vec3& b) { return glm::length(a - b); }

}  // namespace engine
