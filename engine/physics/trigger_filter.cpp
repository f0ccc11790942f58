#include "engine/physics/trigger_filter.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/physics/own_manifold_algorithm.hpp"
#include "engine/physics/physics_scene.hpp"
#include "engine/physics/trigger_overlap.hpp"

namespace engine {

namespace {

// Keeps the pair's manifold, always empty, for as long as the pair lasts.
class IgnoredPairAlgorithm final : public OwnManifoldAlgorithm {
public:
    using OwnManifoldAlgorithm::OwnManifoldAlgorithm;
    void processCollision(const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b,
                          const btDispatcherInfo&, btManifoldResult*) override {
        Manifold(a, b);
    }
};

}  // namespace

bool TriggerMeets(const BodyEntry& trigger, const BodyEntry& other) {
    if (!trigger.config.trigger || trigger.triggerTags.empty()) return true;
    const Collider* c = other.collider.get();
    if (c == nullptr) return true;
    const std::string& tag = c->gameObject().tag();
    return std::find(trigger.triggerTags.begin(), trigger.triggerTags.end(), tag) !=
           trigger.triggerTags.end();
}

void TriggerFilteredNearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                                 const btDispatcherInfo& info) {
    if (pair.m_algorithm == nullptr) {
        const auto* a = static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
        const auto* b = static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
        const BodyEntry& ea = PhysicsScene::EntryOf(*a);
        const BodyEntry& eb = PhysicsScene::EntryOf(*b);
        // Decided once for the pair's life, like Bullet's own choice of algorithm; only a pair
        // that would be worked on at all gets one, as in Bullet's own near callback.
        if (!dispatcher.needsCollision(a, b)) {
        } else if (!TriggerMeets(ea, eb) || !TriggerMeets(eb, ea)) {
            pair.m_algorithm = NewPairAlgorithm<IgnoredPairAlgorithm>(dispatcher);
        } else if (OverlapOnlyFits(*a, ea.config.trigger, *b, eb.config.trigger)) {
            pair.m_algorithm = NewOverlapOnlyAlgorithm(dispatcher);
        }
    }
    btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
}

}  // namespace engine
