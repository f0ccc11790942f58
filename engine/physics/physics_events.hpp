#pragma once
// Inside the physics: turns what Bullet found touching in a step into trigger and contact
// callbacks. Everything is gathered first and delivered after, each delivery through handles
// checked again, because a callback may destroy or disable any object.
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <vector>

#include "engine/core/handle.hpp"
#include "engine/physics/collision.hpp"

namespace engine {

class PhysicsEvents {
public:
    // Reads this step's contact manifolds and works out the enters, stays, exits and contacts.
    void Collect(const btCollisionDispatcher& dispatcher);
    void Deliver();

private:
    enum class Phase { Enter, Stay, Exit };

    struct TriggerPair {
        std::uint32_t triggerSerial = 0;
        std::uint32_t otherSerial = 0;
        Ref<Collider> trigger;
        Ref<Collider> other;

        bool operator<(const TriggerPair& o) const {
            return triggerSerial != o.triggerSerial ? triggerSerial < o.triggerSerial
                                                    : otherSerial < o.otherSerial;
        }
        bool SameAs(const TriggerPair& o) const {
            return triggerSerial == o.triggerSerial && otherSerial == o.otherSerial;
        }
    };

    struct TriggerEvent {
        Phase phase;
        Ref<Collider> trigger;
        Ref<Collider> other;
    };

    struct Contact {
        Ref<Collider> a;
        Ref<Collider> b;
        Vec3 velocityA{0.0f};
        Vec3 velocityB{0.0f};
        std::vector<ContactPoint> pointsOnA;  // normals from b toward a
    };

    void DiffTriggerPairs(std::vector<TriggerPair>& now);
    static void DeliverTrigger(const TriggerEvent& event);
    static void DeliverContact(const Contact& contact);

    std::vector<TriggerPair> inside_;  // sorted; the pairs overlapping after the last step
    std::vector<TriggerPair> now_;     // this step's, as they are gathered
    std::vector<TriggerEvent> triggerEvents_;
    std::vector<Contact> contacts_;
};

}  // namespace engine
