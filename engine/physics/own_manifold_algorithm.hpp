#pragma once
// A pair algorithm of our own that keeps one contact manifold, made on the pair's first step and
// freed with the pair just as Bullet's own algorithms do theirs, so that the dispatcher's list of
// manifolds keeps the order it would have without it. It never reports a time of impact.
#include <btBulletDynamicsCommon.h>

#include <new>

namespace engine {

class OwnManifoldAlgorithm : public btCollisionAlgorithm {
public:
    explicit OwnManifoldAlgorithm(const btCollisionAlgorithmConstructionInfo& info)
        : btCollisionAlgorithm(info) {}
    ~OwnManifoldAlgorithm() override {
        if (manifold_ != nullptr) m_dispatcher->releaseManifold(manifold_);
    }
    OwnManifoldAlgorithm(const OwnManifoldAlgorithm&) = delete;
    OwnManifoldAlgorithm& operator=(const OwnManifoldAlgorithm&) = delete;

    btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&,
                                   btManifoldResult*) override {
        return btScalar(1);  // never hit
    }
    void getAllContactManifolds(btManifoldArray& manifolds) override {
        if (manifold_ != nullptr) manifolds.push_back(manifold_);
    }

protected:
    btPersistentManifold& Manifold(const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b) {
        if (manifold_ == nullptr)
            manifold_ = m_dispatcher->getNewManifold(a->getCollisionObject(), b->getCollisionObject());
        return *manifold_;
    }

private:
    btPersistentManifold* manifold_ = nullptr;
};

// Placed in the dispatcher's memory for the pair, as Bullet's own algorithms are.
template <class Algorithm>
btCollisionAlgorithm* NewPairAlgorithm(btCollisionDispatcher& dispatcher) {
    btCollisionAlgorithmConstructionInfo construction;
    construction.m_dispatcher1 = &dispatcher;
    void* memory = dispatcher.allocateCollisionAlgorithm(sizeof(Algorithm));
    return new (memory) Algorithm(construction);
}

}  // namespace engine
