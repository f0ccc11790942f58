#include "engine/physics/trigger_filter.hpp"

#include <algorithm>
#include <new>

#include "engine/core/game_object.hpp"
#include "engine/physics/physics_scene.hpp"

namespace engine {

namespace {

// Holds the pair's manifold, always empty, for as long as the pair lasts.
class IgnoredPairAlgorithm final : public btCollisionAlgorithm {
public:
    explicit IgnoredPairAlgorithm(const btCollisionAlgorithmConstructionInfo& info)
        : btCollisionAlgorithm(info) {}
    ~IgnoredPairAlgorithm() override {
        if (manifold_ != nullptr) m_dispatcher->releaseManifold(manifold_);
    }
    IgnoredPairAlgorithm(const IgnoredPairAlgorithm&) = delete;
    IgnoredPairAlgorithm& operator=(const IgnoredPairAlgorithm&) = delete;

    void processCollision(const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b,
                          const btDispatcherInfo&, btManifoldResult*) override {
        if (manifold_ == nullptr)
            manifold_ = m_dispatcher->getNewManifold(a->getCollisionObject(), b->getCollisionObject());
    }
    btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&,
                                   btManifoldResult*) override {
        return btScalar(1);  // never hit
    }
    void getAllContactManifolds(btManifoldArray& manifolds) override {
        if (manifold_ != nullptr) manifolds.push_back(manifold_);
    }

private:
    btPersistentManifold* manifold_ = nullptr;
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
        if (dispatcher.needsCollision(a, b) && (!TriggerMeets(ea, eb) || !TriggerMeets(eb, ea))) {
            btCollisionAlgorithmConstructionInfo construction;
            construction.m_dispatcher1 = &dispatcher;
            void* memory = dispatcher.allocateCollisionAlgorithm(sizeof(IgnoredPairAlgorithm));
            pair.m_algorithm = new (memory) IgnoredPairAlgorithm(construction);
        }
    }
    btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
}

}  // namespace engine
