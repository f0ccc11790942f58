// The white markings, all in one flat mesh: overlapping pieces share one colour, so where two
// lines cross nothing can flicker.
#include <cmath>

#include "content/match/stadium_parts.hpp"
#include "content/shapes/mesh_shapes.hpp"

#include "engine/core/trig.hpp"

namespace content::stadium {

namespace {

using engine::Vec2;
using engine::Vec4;

constexpr Vec4 kPaint{0.96f, 0.96f, 0.94f, 1.0f};
constexpr float kHalfLine = pitch::kLineWidth * 0.5f;
constexpr float kPi = 3.14159265358979f;

// A straight line along x or along z from `a` to `b`, its ends squared off past the points by
// half a line width, so lines that meet at a corner close it.
void AddLine(engine::Mesh& mesh, Vec2 a, Vec2 b) {
    const Vec2 lo = glm::min(a, b) - Vec2(kHalfLine);
    const Vec2 hi = glm::max(a, b) + Vec2(kHalfLine);
    shapes::AddQuad(mesh, lo, hi, kMarkingHeight, kPaint);
}

// The three sides of a box in front of a goal: `halfWidth` across, `depth` out from the goal
// line at z = goalZ towards the centre (`inward` is +1 or -1).
void AddBoxLines(engine::Mesh& mesh, float goalZ, float inward, float halfWidth, float depth) {
    const float frontZ = goalZ + inward * depth;
    AddLine(mesh, {-halfWidth, frontZ}, {halfWidth, frontZ});
    AddLine(mesh, {-halfWidth, goalZ}, {-halfWidth, frontZ});
    AddLine(mesh, {halfWidth, goalZ}, {halfWidth, frontZ});
}

void AddGoalEnd(engine::Mesh& mesh, float goalZ) {
    const float inward = goalZ < 0.0f ? 1.0f : -1.0f;
    AddBoxLines(mesh, goalZ, inward, pitch::kPenaltyAreaHalfWidth, pitch::kPenaltyAreaDepth);
    AddBoxLines(mesh, goalZ, inward, pitch::kGoalAreaHalfWidth, pitch::kGoalAreaDepth);
    const Vec2 spot{0.0f, goalZ + inward * pitch::kPenaltySpotDistance};
    shapes::AddDisc(mesh, spot, pitch::kSpotRadius, kMarkingHeight, kPaint, 12);
    // The arc is the part of the circle about the spot that lies outside the penalty area.
    const float outside = pitch::kPenaltyAreaDepth - pitch::kPenaltySpotDistance;
    const float halfAngle = engine::Acos(outside / pitch::kCentreCircleRadius) * 180.0f / kPi;
    const float facing = inward > 0.0f ? 0.0f : 180.0f;  // 0 degrees is +z
    shapes::AddArc(mesh, spot, pitch::kCentreCircleRadius, pitch::kLineWidth, facing - halfAngle,
                   facing + halfAngle, kMarkingHeight, kPaint, 20);
}

// A quarter circle inside the pitch at the corner (sx * half width, sz * half length).
void AddCornerArc(engine::Mesh& mesh, float sx, float sz) {
    const Vec2 corner{sx * pitch::kHalfWidth, sz * pitch::kHalfLength};
    // The bearing of the pitch's inside from the corner, 0 degrees being +z and 90 being +x.
    const float inside = engine::Atan2(-sx, -sz) * 180.0f / kPi;
    shapes::AddArc(mesh, corner, pitch::kCornerArcRadius, pitch::kLineWidth, inside - 45.0f, inside + 45.0f,
                   kMarkingHeight, kPaint, 6);
}

}  // namespace

std::shared_ptr<engine::Mesh> PitchMarkingsMesh() {
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->name = "pitch_markings";
    const float w = pitch::kHalfWidth;
    const float l = pitch::kHalfLength;
    AddLine(*mesh, {-w, -l}, {-w, l});
    AddLine(*mesh, {w, -l}, {w, l});
    AddLine(*mesh, {-w, -l}, {w, -l});
    AddLine(*mesh, {-w, l}, {w, l});
    AddLine(*mesh, {-w, 0.0f}, {w, 0.0f});
    shapes::AddArc(*mesh, {0.0f, 0.0f}, pitch::kCentreCircleRadius, pitch::kLineWidth, 0.0f, 360.0f,
                   kMarkingHeight, kPaint, 64);
    shapes::AddDisc(*mesh, {0.0f, 0.0f}, pitch::kSpotRadius, kMarkingHeight, kPaint, 12);
    AddGoalEnd(*mesh, pitch::kHomeGoalLineZ);
    AddGoalEnd(*mesh, pitch::kAwayGoalLineZ);
    for (const float sx : {-1.0f, 1.0f}) {
        for (const float sz : {-1.0f, 1.0f}) AddCornerArc(*mesh, sx, sz);
    }
    return mesh;
}

}  // namespace content::stadium
