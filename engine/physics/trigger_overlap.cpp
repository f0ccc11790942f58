#include "engine/physics/trigger_overlap.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/physics/own_manifold_algorithm.hpp"

namespace engine {

namespace {

class OverlapOnlyAlgorithm final : public OwnManifoldAlgorithm {
public:
    using OwnManifoldAlgorithm::OwnManifoldAlgorithm;

    void processCollision(const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b,
                          const btDispatcherInfo&, btManifoldResult*) override {
        btPersistentManifold& manifold = Manifold(a, b);
        manifold.clearManifold();
        const bool aIsBox = a->getCollisionShape()->getShapeType() == BOX_SHAPE_PROXYTYPE;
        const btCollisionObjectWrapper& boxSide = aIsBox ? *a : *b;
        const btCollisionObjectWrapper& capsuleSide = aIsBox ? *b : *a;
        const auto& box = *static_cast<const btBoxShape*>(boxSide.getCollisionShape());
        const auto& capsule = *static_cast<const btCapsuleShape*>(capsuleSide.getCollisionShape());

        btVector3 end(0, 0, 0);
        end[capsule.getUpAxis()] = capsule.getHalfHeight();
        const btTransform toBox = boxSide.getWorldTransform().inverse() * capsuleSide.getWorldTransform();
        const btScalar reach = capsule.getRadius() + box.getMargin();
        const btScalar squared =
            SegmentBoxDistanceSquared(toBox(end), toBox(-end), box.getHalfExtentsWithoutMargin());
        if (squared > reach * reach) return;

        const btVector3 centre = capsuleSide.getWorldTransform().getOrigin();
        btManifoldPoint point(btVector3(0, 0, 0), btVector3(0, 0, 0), btVector3(0, 1, 0),
                              std::sqrt(squared) - reach);
        point.m_positionWorldOnA = centre;
        point.m_positionWorldOnB = centre;
        manifold.addManifoldPoint(point);
    }
};

}  // namespace

btScalar SegmentBoxDistanceSquared(const btVector3& a, const btVector3& b, const btVector3& half) {
    // Along the segment, a + t (b - a) for t in [0, 1], the squared distance is a sum of one
    // quadratic per axis, each zero while that coordinate is within the box: between the points
    // where the segment crosses a face's plane it is one quadratic, least at its vertex.
    const btVector3 e = b - a;
    std::array<btScalar, 8> ts{0, 1};
    std::size_t n = 2;
    for (int i = 0; i < 3; ++i) {
        if (e[i] == 0) continue;
        for (const btScalar face : {-half[i], half[i]}) {
            const btScalar t = (face - a[i]) / e[i];
            if (t > 0 && t < 1) ts[n++] = t;
        }
    }
    for (std::size_t i = 1; i < n; ++i) {  // at most eight: sorted in place
        for (std::size_t j = i; j > 0 && ts[j] < ts[j - 1]; --j) std::swap(ts[j], ts[j - 1]);
    }
    btScalar best = std::numeric_limits<btScalar>::max();
    for (std::size_t k = 0; k + 1 < n; ++k) {
        const btScalar t0 = ts[k];
        const btScalar t1 = ts[k + 1];
        const btScalar middle = (t0 + t1) * btScalar(0.5);
        // Per axis, the offset past the face the segment is beyond on this stretch, if any.
        btVector3 c(0, 0, 0);
        btVector3 slope(0, 0, 0);
        for (int i = 0; i < 3; ++i) {
            const btScalar p = a[i] + middle * e[i];
            if (p > half[i] || p < -half[i]) {
                c[i] = a[i] - (p > half[i] ? half[i] : -half[i]);
                slope[i] = e[i];
            }
        }
        const btScalar curve = slope.dot(slope);
        const btScalar t = curve > 0 ? std::clamp(-c.dot(slope) / curve, t0, t1) : t0;
        best = std::min(best, (c + slope * t).length2());
    }
    return best;
}

bool OverlapOnlyFits(const btCollisionObject& a, bool aIsTrigger, const btCollisionObject& b,
                     bool bIsTrigger) {
    if (aIsTrigger == bIsTrigger) return false;
    const btCollisionObject& trigger = aIsTrigger ? a : b;
    const btCollisionObject& other = aIsTrigger ? b : a;
    return trigger.getCollisionShape()->getShapeType() == BOX_SHAPE_PROXYTYPE &&
           other.getCollisionShape()->getShapeType() == CAPSULE_SHAPE_PROXYTYPE;
}

btCollisionAlgorithm* NewOverlapOnlyAlgorithm(btCollisionDispatcher& dispatcher) {
    return NewPairAlgorithm<OverlapOnlyAlgorithm>(dispatcher);
}

}  // namespace engine
