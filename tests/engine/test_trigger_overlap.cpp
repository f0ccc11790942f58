// The trigger-box-and-capsule overlap: the segment's distance to a box, and the overlap it gives
// against Bullet's own signed distance between the same two shapes.
#include <gtest/gtest.h>

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <btBulletDynamicsCommon.h>

#include <cmath>

#include "engine/core/random.hpp"
#include "engine/physics/trigger_overlap.hpp"

namespace engine {
namespace {

TEST(TriggerOverlapTest, SegmentToBoxDistances) {
    const btVector3 half(2, 1, 3);
    const struct {
        const char* name;
        btVector3 a, b;
        float distance;
    } cases[] = {
        {"inside", {0, 0, 0}, {1, 0.5f, 1}, 0.0f},
        {"through, both ends outside", {-5, 0, 0}, {5, 0, 0}, 0.0f},
        {"above a face, level", {-1, 3, 0}, {1, 3, 0}, 2.0f},
        {"pointing at a face", {5, 0, 0}, {9, 0, 0}, 3.0f},
        {"a single point off an edge", {3, 2, 0}, {3, 2, 0}, std::sqrt(2.0f)},
        {"past a corner, nearest in the middle", {4, 2, -6}, {4, 2, 6}, std::sqrt(5.0f)},
        {"across an edge without touching", {2.5f, 0, 4}, {4, 0, 2.5f}, std::sqrt(2.0f * 0.75f * 0.75f)},
        {"just touching a face", {2, 0, 0}, {4, 0, 0}, 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(std::sqrt(SegmentBoxDistanceSquared(c.a, c.b, half)), c.distance, 1e-5f);
        EXPECT_NEAR(std::sqrt(SegmentBoxDistanceSquared(c.b, c.a, half)), c.distance, 1e-5f);
    }
}

TEST(TriggerOverlapTest, OverlapsWhereBulletsOwnDistanceSaysSo) {
    // Capsules of every tilt about a turned box: where Bullet's distance between the two shapes
    // is clearly below or above zero, the segment's distance says the same.
    btBoxShape box(btVector3(3, 2, 5));
    box.setMargin(0.04f);
    btCapsuleShape capsule(0.35f, 1.1f);
    const btTransform boxPose(btQuaternion(btVector3(0, 1, 0), 0.4f), btVector3(1, 0.5f, -2));
    Random random(7);
    int overlapping = 0;
    for (int i = 0; i < 2000; ++i) {
        const btVector3 axis(random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f), random.Range(0.1f, 1.0f));
        const btTransform capsulePose(
            btQuaternion(axis.normalized(), random.Range(0.0f, 3.0f)),
            btVector3(random.Range(-6.0f, 8.0f), random.Range(-4.0f, 5.0f), random.Range(-9.0f, 5.0f)));
        // Bullet's distance between the shapes' cores (the segment, the box inside its margin),
        // negative when the cores cross.
        btGjkEpaSolver2::sResults results;
        const btScalar cores =
            btGjkEpaSolver2::SignedDistance(&capsule, capsulePose, &box, boxPose, btVector3(1, 0, 0), results)
                ? results.distance
                : -1.0f;
        const btScalar reach = capsule.getRadius() + box.getMargin();
        const btScalar bullet = cores - reach;
        if (std::abs(bullet) < 1e-3f) continue;
        btVector3 end(0, capsule.getHalfHeight(), 0);
        const btTransform toBox = boxPose.inverse() * capsulePose;
        const bool ours = SegmentBoxDistanceSquared(toBox(end), toBox(-end),
                                                    box.getHalfExtentsWithoutMargin()) <= reach * reach;
        EXPECT_EQ(ours, bullet < 0) << i << ": Bullet's distance " << bullet;
        overlapping += ours ? 1 : 0;
    }
    EXPECT_GT(overlapping, 100);
    EXPECT_LT(overlapping, 1900);
}

}  // namespace
}  // namespace engine
