#include "engine/physics/physics_events.hpp"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "engine/core/assert.hpp"
#include "engine/core/game_object.hpp"
#include "engine/physics/physics_scene.hpp"

namespace engine {

namespace {

// Bullet keeps manifold points a little beyond contact. Solids closer than this touch (a resting
// ball floats a hair above the ground); a trigger needs a true overlap.
constexpr float kTouchDistance = 0.01f;
constexpr float kOverlapDistance = 0.0f;

// Calls `call` on every enabled component of the collider's object. The list is taken first and
// each component is checked again before its call, since an earlier call may have destroyed it.
template <class Fn>
void ForEachReceiver(const Ref<Collider>& on, Fn&& call) {
    const Collider* self = on.get();
    if (self == nullptr) return;
    // An object has a handful of components: the list is taken on the stack, not the heap.
    constexpr std::size_t kOnStack = 16;
    std::array<Ref<Component>, kOnStack> first;
    std::vector<Ref<Component>> rest;
    const auto& components = self->gameObject().components();
    const std::size_t count = components.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (i < kOnStack) {
            first[i] = components[i].get();
        } else {
            rest.emplace_back(components[i].get());
        }
    }
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = (i < kOnStack ? first[i] : rest[i - kOnStack]).get();
        if (c != nullptr && c->isActiveAndEnabled()) call(*c);
    }
}

}  // namespace

void PhysicsEvents::Collect(const btCollisionDispatcher& dispatcher) {
    triggerEvents_.clear();
    contacts_.clear();
    now_.clear();

    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& m = *dispatcher.getManifoldByIndexInternal(i);
        const BodyEntry& a = PhysicsScene::EntryOf(*m.getBody0());
        const BodyEntry& b = PhysicsScene::EntryOf(*m.getBody1());
        // A body leaves the Bullet world, and its manifolds with it, before the first step after
        // its collider is destroyed; a manifold never names a destroyed collider.
        ENGINE_ASSERT(a.collider && b.collider);
        if (!a.collider || !b.collider) continue;

        const bool triggerPair = a.config.trigger != b.config.trigger;
        if (triggerPair) {
            bool overlap = false;
            for (int p = 0; p < m.getNumContacts() && !overlap; ++p) {
                overlap = m.getContactPoint(p).getDistance() <= kOverlapDistance;
            }
            if (!overlap) continue;
            const BodyEntry& trigger = a.config.trigger ? a : b;
            const BodyEntry& other = a.config.trigger ? b : a;
            now_.push_back({trigger.serial, other.serial, trigger.collider, other.collider});
            continue;
        }
        if (a.config.trigger || (!a.dynamic() && !b.dynamic())) continue;
        std::vector<ContactPoint> points;
        for (int p = 0; p < m.getNumContacts(); ++p) {
            const btManifoldPoint& mp = m.getContactPoint(p);
            if (mp.getDistance() > kTouchDistance) continue;
            const Vec3 mid = FromBt((mp.getPositionWorldOnA() + mp.getPositionWorldOnB()) * btScalar(0.5));
            points.push_back({mid, FromBt(mp.m_normalWorldOnB), mp.getDistance()});
        }
        if (points.empty()) continue;
        contacts_.push_back({a.collider, b.collider, a.stepVelocity, b.stepVelocity, std::move(points)});
    }
    DiffTriggerPairs(now_);
}

void PhysicsEvents::DiffTriggerPairs(std::vector<TriggerPair>& now) {
    std::sort(now.begin(), now.end());
    now.erase(std::unique(now.begin(), now.end(),
                          [](const TriggerPair& x, const TriggerPair& y) { return x.SameAs(y); }),
              now.end());

    // Both lists are sorted: walk them together.
    auto was = inside_.begin();
    auto is = now.begin();
    while (was != inside_.end() || is != now.end()) {
        if (is == now.end() || (was != inside_.end() && *was < *is)) {
            // A pair whose collider was destroyed ends quietly: there is nothing left to pass.
            if (was->trigger && was->other) triggerEvents_.push_back({Phase::Exit, was->trigger, was->other});
            ++was;
        } else if (was == inside_.end() || *is < *was) {
            triggerEvents_.push_back({Phase::Enter, is->trigger, is->other});
            ++is;
        } else {
            triggerEvents_.push_back({Phase::Stay, is->trigger, is->other});
            ++was;
            ++is;
        }
    }
    std::swap(inside_, now);  // each keeps its memory for a later frame
}

void PhysicsEvents::Deliver() {
    for (const TriggerEvent& e : triggerEvents_) DeliverTrigger(e);
    for (const Contact& c : contacts_) DeliverContact(c);
    triggerEvents_.clear();
    contacts_.clear();
}

void PhysicsEvents::DeliverTrigger(const TriggerEvent& event) {
    const auto send = [phase = event.phase](const Ref<Collider>& to, const Ref<Collider>& argument) {
        ForEachReceiver(to, [&](Component& c) {
            Collider* other = argument.get();
            if (other == nullptr) return;
            switch (phase) {
                case Phase::Enter: c.OnTriggerEnter(*other); break;
                case Phase::Stay: c.OnTriggerStay(*other); break;
                case Phase::Exit: c.OnTriggerExit(*other); break;
            }
        });
    };
    send(event.trigger, event.other);
    send(event.other, event.trigger);
}

void PhysicsEvents::DeliverContact(const Contact& contact) {
    const auto send = [](const Ref<Collider>& to, const Ref<Collider>& argument, Vec3 relativeVelocity,
                         std::vector<ContactPoint> points) {
        Collision collision{nullptr, relativeVelocity, std::move(points)};
        ForEachReceiver(to, [&](Component& c) {
            collision.collider = argument.get();
            if (collision.collider != nullptr) c.OnCollisionStay(collision);
        });
    };
    std::vector<ContactPoint> pointsOnB = contact.pointsOnA;
    for (ContactPoint& p : pointsOnB) p.normal = -p.normal;
    send(contact.a, contact.b, contact.velocityB - contact.velocityA, contact.pointsOnA);
    send(contact.b, contact.a, contact.velocityA - contact.velocityB, std::move(pointsOnB));
}

}  // namespace engine
