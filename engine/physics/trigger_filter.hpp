#pragma once
// Inside the physics: a trigger that names the tags it reacts to skips the narrow phase with
// every other collider. Overlaps with those would be worked out in full (the depth of a player's
// capsule inside a penalty area, every step) only to be ignored by both sides.
//
// Bullet still pairs the two bodies' boxes. Such a pair gets an algorithm that does no work but
// keeps an empty contact manifold, made on the pair's first step and freed with the pair just as
// the real algorithm's would be. The dispatcher's list of manifolds is thus the same as without
// the filter, so the other manifolds keep their places in it, and the solver and the contact
// callbacks meet them in the same order: the match plays out exactly as it would without it.
#include <btBulletDynamicsCommon.h>

namespace engine {

struct BodyEntry;

// True unless `trigger` is a trigger naming tags and `other`'s object has none of them.
bool TriggerMeets(const BodyEntry& trigger, const BodyEntry& other);

// For btCollisionDispatcher::setNearCallback.
void TriggerFilteredNearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                                 const btDispatcherInfo& info);

}  // namespace engine
