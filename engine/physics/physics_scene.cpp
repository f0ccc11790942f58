#include "engine/physics/physics_scene.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/core/trig.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/physics/trigger_filter.hpp"

namespace engine {

namespace {

// Broadphase groups. Followers (player capsules) skip each other and static geometry; triggers
// skip each other, and a static trigger skips static geometry.
enum Group : int {
    kStaticSolid = 1 << 0,
    kFollowerSolid = 1 << 1,
    kBodySolid = 1 << 2,
    kStaticTrigger = 1 << 3,
    kMovingTrigger = 1 << 4,
    kRayQuery = 1 << 5,
};

int GroupOf(const BodyConfig& c) {
    if (c.trigger) return c.kind == BodyKind::Static ? kStaticTrigger : kMovingTrigger;
    switch (c.kind) {
        case BodyKind::Static: return kStaticSolid;
        case BodyKind::Follower: return kFollowerSolid;
        case BodyKind::Kinematic:
        case BodyKind::Dynamic: return kBodySolid;
    }
    return kStaticSolid;
}

// Kept symmetric: a pair meets only when each side's mask holds the other's group.
int MaskOf(int group) {
    switch (group) {
        case kStaticSolid: return kBodySolid | kMovingTrigger | kRayQuery;
        case kFollowerSolid: return kBodySolid | kStaticTrigger | kMovingTrigger | kRayQuery;
        case kBodySolid:
            return kStaticSolid | kFollowerSolid | kBodySolid | kStaticTrigger | kMovingTrigger | kRayQuery;
        case kStaticTrigger: return kFollowerSolid | kBodySolid;
        case kMovingTrigger: return kStaticSolid | kFollowerSolid | kBodySolid;
        default: return 0;
    }
}

// Two touching materials average, whatever Bullet's own product rule would give.
btScalar AverageFriction(const btCollisionObject* a, const btCollisionObject* b) {
    return (a->getFriction() + b->getFriction()) * btScalar(0.5);
}
btScalar AverageRestitution(const btCollisionObject* a, const btCollisionObject* b) {
    return (a->getRestitution() + b->getRestitution()) * btScalar(0.5);
}

// `q` turned for `dt` seconds at angular velocity `w`, as Bullet turns a body in a step (at most
// an eighth of a turn a step), but with the game's sine and cosine.
btQuaternion Turned(const btQuaternion& q, const btVector3& w, btScalar dt) {
    constexpr btScalar kMostPerStep = SIMD_HALF_PI * btScalar(0.5);
    btScalar speed = w.length();
    if (speed * dt > kMostPerStep) speed = kMostPerStep / dt;
    // sin(speed dt / 2) / speed, by its series where the division would lose it.
    const btScalar half = speed < btScalar(0.001)
                              ? btScalar(0.5) * dt - dt * dt * dt * speed * speed / btScalar(48)
                              : Sin(btScalar(0.5) * speed * dt) / speed;
    const btVector3 axis = w * half;
    btQuaternion turned = btQuaternion(axis.x(), axis.y(), axis.z(), Cos(btScalar(0.5) * speed * dt)) * q;
    return turned.safeNormalize();
}

std::unique_ptr<btCollisionShape> MakeShape(const ScaledShape& s) {
    switch (s.kind) {
        case ShapeKind::Sphere: return std::make_unique<btSphereShape>(s.size.x);
        case ShapeKind::Capsule: {
            const float r = s.size.x;
            const float segment = std::max(0.0f, s.size.y - 2.0f * r);  // Bullet counts the straight part
            if (s.axis == 0) return std::make_unique<btCapsuleShapeX>(r, segment);
            if (s.axis == 2) return std::make_unique<btCapsuleShapeZ>(r, segment);
            return std::make_unique<btCapsuleShape>(r, segment);
        }
        case ShapeKind::Box: {
            const Vec3 half = s.size * 0.5f;
            auto box = std::make_unique<btBoxShape>(ToBt(half));
            // Bullet keeps the margin inside the box; a thin box (a goal bar) needs a thinner one.
            const float thinnest = std::min({half.x, half.y, half.z});
            box->setMargin(std::min(box->getMargin(), thinnest * 0.5f));
            return box;
        }
    }
    return nullptr;
}

// The largest sphere that fits the shape: a body moving further than this in a step is swept.
float InnerRadius(const ScaledShape& s) {
    if (s.kind == ShapeKind::Box) return std::min({s.size.x, s.size.y, s.size.z}) * 0.5f;
    return s.size.x;
}

BodyConfig Describe(const Collider& c, const Rigidbody* rb) {
    BodyConfig config;
    config.shape = c.scaledShape();
    config.trigger = c.isTrigger;
    config.material = c.material;
    if (rb != nullptr) {
        config.kind = rb->isKinematic ? BodyKind::Kinematic : BodyKind::Dynamic;
        if (!rb->isKinematic) config.mass = std::max(rb->mass, 1e-4f);
    } else {
        config.kind = c.isStatic ? BodyKind::Static : BodyKind::Follower;
    }
    return config;
}

}  // namespace

PhysicsScene::PhysicsScene() {
    dispatcher_.setNearCallback(&TriggerFilteredNearCallback);
    world_.setGravity(ToBt(kGravity));
    gCalculateCombinedFrictionCallback = &AverageFriction;
    gCalculateCombinedRestitutionCallback = &AverageRestitution;
}

PhysicsScene::~PhysicsScene() {
    for (auto& e : entries_) RemoveFromWorld(*e);
}

void PhysicsScene::Register(Collider& collider) {
    auto entry = std::make_unique<BodyEntry>();
    entry->collider = &collider;
    entry->serial = nextSerial_++;
    entries_.push_back(std::move(entry));
}

void PhysicsScene::Prepare(float dt) {
    for (auto& e : entries_) {
        if (e->collider) {
            Sync(*e, dt);
        } else {
            RemoveFromWorld(*e);
        }
    }
    std::erase_if(entries_, [](const std::unique_ptr<BodyEntry>& e) { return !e->collider; });
}

void PhysicsScene::Sync(BodyEntry& e, float dt) {
    Collider& c = *e.collider;
    if (!c.isActiveAndEnabled()) {
        RemoveFromWorld(e);
        return;
    }
    Rigidbody* rb = DrivingBody(e);
    e.rigidbody = rb;
    const BodyConfig wanted = Describe(c, rb);
    if (!e.body || !(wanted == e.config) || c.triggerTags != e.triggerTags) {
        e.triggerTags = c.triggerTags;
        Rebuild(e, wanted);
    }

    const bool entering = !e.inWorld;
    const Transform& t = c.transform();
    switch (e.config.kind) {
        case BodyKind::Static:
            if (entering) Place(e);
            break;
        case BodyKind::Follower: Place(e); break;
        case BodyKind::Kinematic:
            Place(e);
            rb->velocity_ = rb->angularVelocity_ = Vec3(0.0f);
            rb->pendingImpulse_ = rb->pendingVelocityChange_ = Vec3(0.0f);
            rb->pendingAngularImpulse_ = rb->pendingAngularVelocityChange_ = Vec3(0.0f);
            break;
        case BodyKind::Dynamic:
            if (entering || t.position() != e.writtenPosition || t.rotation() != e.writtenRotation) Place(e);
            break;
    }
    if (entering) AddToWorld(e);
    if (e.config.kind == BodyKind::Dynamic) {
        ApplyVelocity(e, *rb, dt);
    } else {
        e.stepVelocity = Vec3(0.0f);
    }
}

// The collider a Rigidbody drives: the first enabled solid one on its object.
Rigidbody* PhysicsScene::DrivingBody(BodyEntry& e) {
    const Collider& c = *e.collider;
    const GameObject& object = c.gameObject();
    if (!e.componentsKnown || e.componentsVersion != object.componentsVersion()) {
        e.componentsKnown = true;
        e.componentsVersion = object.componentsVersion();
        e.attached = c.attachedRigidbody();
        e.siblings.clear();
        for (const auto& comp : object.components()) {
            if (const auto* other = dynamic_cast<const Collider*>(comp.get())) e.siblings.push_back(other);
        }
    }
    if (c.isTrigger || e.attached == nullptr) return nullptr;
    for (const Collider* other : e.siblings) {
        if (other->isActiveAndEnabled() && !other->isTrigger) return other == &c ? e.attached : nullptr;
    }
    return nullptr;
}

void PhysicsScene::Rebuild(BodyEntry& e, const BodyConfig& config) {
    RemoveFromWorld(e);
    e.body.reset();
    e.shape = MakeShape(config.shape);
    e.config = config;

    const bool dynamic = config.kind == BodyKind::Dynamic;
    btVector3 inertia(0, 0, 0);
    if (dynamic) e.shape->calculateLocalInertia(config.mass, inertia);
    btRigidBody::btRigidBodyConstructionInfo info(dynamic ? config.mass : 0.0f, nullptr, e.shape.get(),
                                                  inertia);
    info.m_friction = config.material.friction;
    info.m_restitution = config.material.bounciness;
    info.m_linearDamping = 0.0f;  // drag is ours, applied before each step
    info.m_angularDamping = 0.0f;
    e.body = std::make_unique<btRigidBody>(info);

    int flags = e.body->getCollisionFlags() &
                ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT);
    if (config.kind == BodyKind::Static) flags |= btCollisionObject::CF_STATIC_OBJECT;
    if (config.kind == BodyKind::Follower || config.kind == BodyKind::Kinematic) {
        flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    }
    if (config.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    e.body->setCollisionFlags(flags);
    e.body->setUserPointer(&e);
    if (dynamic) {
        // Fast shots must not tunnel through a goal bar or the ground.
        const float r = InnerRadius(config.shape);
        e.body->setCcdMotionThreshold(r);
        e.body->setCcdSweptSphereRadius(r * 0.9f);
    }
}

void PhysicsScene::Place(BodyEntry& e) {
    const Collider& c = *e.collider;
    const btTransform pose(ToBt(c.transform().rotation()), ToBt(c.worldCenter()));
    // A follower still where it was placed keeps its box (a step never moves one by itself).
    const bool follows = e.config.kind == BodyKind::Follower || e.config.kind == BodyKind::Kinematic;
    if (follows && e.inWorld && pose == e.placed && pose == e.body->getWorldTransform()) return;
    // Both poses alike: a follower jumps to its object with no velocity of its own.
    e.body->setWorldTransform(pose);
    e.body->setInterpolationWorldTransform(pose);
    e.placed = pose;
    if (e.inWorld) world_.updateSingleAabb(e.body.get());
}

void PhysicsScene::AddToWorld(BodyEntry& e) {
    const int group = GroupOf(e.config);
    world_.addRigidBody(e.body.get(), group, MaskOf(group));
    // A sleeping follower or ball would stop meeting the static triggers, which never wake it.
    if (e.config.kind != BodyKind::Static) e.body->forceActivationState(DISABLE_DEACTIVATION);
    e.inWorld = true;
}

void PhysicsScene::RemoveFromWorld(BodyEntry& e) {
    if (!e.inWorld) return;
    world_.removeRigidBody(e.body.get());
    e.inWorld = false;
}

void PhysicsScene::ApplyVelocity(BodyEntry& e, Rigidbody& rb, float dt) {
    btRigidBody& body = *e.body;
    body.updateInertiaTensor();
    const Vec3 angularImpulse = FromBt(body.getInvInertiaTensorWorld() * ToBt(rb.pendingAngularImpulse_));
    Vec3 v = rb.velocity_ + rb.pendingImpulse_ * body.getInvMass() + rb.pendingVelocityChange_;
    Vec3 w = rb.angularVelocity_ + angularImpulse + rb.pendingAngularVelocityChange_;
    v *= std::max(0.0f, 1.0f - rb.drag * dt);
    w *= std::max(0.0f, 1.0f - rb.angularDrag * dt);
    rb.pendingImpulse_ = rb.pendingVelocityChange_ = Vec3(0.0f);
    rb.pendingAngularImpulse_ = rb.pendingAngularVelocityChange_ = Vec3(0.0f);

    body.setLinearVelocity(ToBt(v));
    body.setAngularVelocity(ToBt(w));
    body.setGravity(ToBt(rb.useGravity ? kGravity : Vec3(0.0f)));
    e.stepVelocity = v;
}

void PhysicsScene::Simulate(float dt) {
    for (auto& e : entries_) {
        if (e->dynamic()) e->stepRotation = e->body->getWorldTransform().getRotation();
    }
    // Exactly one step of dt: the world's frame loop keeps the accumulator.
    world_.stepSimulation(dt, 0, dt);
    // Bullet turns the bodies with the C library's float sine and cosine, whose last bits differ
    // from one platform to the next; the turn is done again with the game's own, from where the
    // step began, so that the same match plays everywhere.
    for (auto& e : entries_) {
        if (!e->dynamic()) continue;
        btRigidBody& body = *e->body;
        const btQuaternion turned = Turned(e->stepRotation, body.getAngularVelocity(), dt);
        body.setCenterOfMassTransform(btTransform(turned, body.getWorldTransform().getOrigin()));
    }
}

void PhysicsScene::WriteBack() {
    for (auto& e : entries_) {
        if (!e->dynamic()) continue;
        Rigidbody* rb = e->rigidbody.get();
        Collider& c = *e->collider;
        Transform& t = c.transform();
        const btTransform& pose = e->body->getWorldTransform();
        const Quat rotation = FromBt(pose.getRotation());
        const Vec3 offset = rotation * (c.center * t.lossyScale());
        t.SetRotation(rotation);
        t.SetPosition(FromBt(pose.getOrigin()) - offset);
        e->writtenPosition = t.position();
        e->writtenRotation = t.rotation();
        rb->velocity_ = FromBt(e->body->getLinearVelocity());
        rb->angularVelocity_ = FromBt(e->body->getAngularVelocity());
        // Queries between steps must find the body where it now is.
        world_.updateSingleAabb(e->body.get());
    }
}

std::optional<RaycastHit> PhysicsScene::Raycast(const Vec3& origin, const Vec3& direction,
                                                float maxDistance) const {
    const float length = glm::length(direction);
    if (length <= 0.0f || maxDistance <= 0.0f) return std::nullopt;
    const btVector3 from = ToBt(origin);
    const btVector3 to = ToBt(origin + direction * (maxDistance / length));

    // Skips colliders destroyed or disabled since the last step, still in the Bullet world.
    struct LiveSolidRay : btCollisionWorld::ClosestRayResultCallback {
        using ClosestRayResultCallback::ClosestRayResultCallback;
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            if (!ClosestRayResultCallback::needsCollision(proxy)) return false;
            const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
            const Collider* c = EntryOf(*object).collider.get();
            return c != nullptr && c->isActiveAndEnabled();
        }
    };
    LiveSolidRay ray(from, to);
    ray.m_collisionFilterGroup = kRayQuery;
    ray.m_collisionFilterMask = kStaticSolid | kFollowerSolid | kBodySolid;
    world_.rayTest(from, to, ray);
    if (!ray.hasHit()) return std::nullopt;
    return RaycastHit{EntryOf(*ray.m_collisionObject).collider.get(), FromBt(ray.m_hitPointWorld),
                      FromBt(ray.m_hitNormalWorld), ray.m_closestHitFraction * maxDistance};
}

}  // namespace engine
