#pragma once
// Inside the physics: a trigger box and a capsule that meet it (a keeper in his penalty area, a
// player over a touchline) only need to know whether they overlap, yet Bullet works out how deep
// the capsule is inside, every step, with its general convex machinery (GJK, then EPA, the
// largest single cost of a headless match). Such a pair gets an algorithm that measures the
// distance from the capsule's segment to the box directly and keeps one point in the pair's
// manifold while they overlap, at the depth Bullet would find: the capsule's radius plus the
// box's margin (Bullet rounds the box's edges by it) past the segment's distance to the box
// inside the margin.

#include <btBulletDynamicsCommon.h>

namespace engine {

// The squared distance from the segment [a, b] to the box of half extents `half` about the
// origin, along its axes: zero where the segment touches or crosses the box.
btScalar SegmentBoxDistanceSquared(const btVector3& a, const btVector3& b, const btVector3& half);

// Whether the pair is a trigger box and a capsule, which the algorithm below can answer.
bool OverlapOnlyFits(const btCollisionObject& a, bool aIsTrigger, const btCollisionObject& b,
                     bool bIsTrigger);

// For the pair's life, in the dispatcher's memory (OwnManifoldAlgorithm).
btCollisionAlgorithm* NewOverlapOnlyAlgorithm(btCollisionDispatcher& dispatcher);

}  // namespace engine
