#include "engine/core/game_object.hpp"

#include "engine/core/assert.hpp"
#include "engine/core/world.hpp"

namespace engine {

Transform& Component::transform() const { return owner_->transform(); }
World& Component::world() const { return owner_->world(); }

void Component::SetEnabled(bool on) {
    if (on == enabled_) return;
    const bool wasLive = isActiveAndEnabled();
    enabled_ = on;
    if (wasLive && !isActiveAndEnabled()) OnDisable();
    if (!wasLive && isActiveAndEnabled()) OnEnable();
}

GameObject::GameObject(World& world, std::string name)
    : world_(world), hierarchyVersion_(&world.hierarchyVersion_), name_(std::move(name)) {}

GameObject::~GameObject() { transform_.DetachAll(); }

bool GameObject::WorkOutActive() const {
    activeCached_ = true;
    for (const Transform* t = &transform_; t != nullptr; t = t->parent()) {
        if (!t->gameObject().active_ || t->gameObject().destroyed_) {
            activeCached_ = false;
            break;
        }
    }
    activeCheckedAt_ = world_.hierarchyVersion_;
    return activeCached_;
}

void GameObject::HierarchyChanged() { ++world_.hierarchyVersion_; }

void GameObject::SetActive(bool active) {
    if (active == active_) return;
    // The flag reaches every component below this object; only those it turns on or off hear of
    // it, so under an inactive parent none do.
    std::vector<std::pair<Ref<Component>, bool>> below;
    CollectComponents(below);
    active_ = active;
    HierarchyChanged();
    for (const auto& [ref, wasLive] : below) {
        Component* c = ref.get();
        if (c == nullptr) continue;  // destroyed by an earlier callback
        const bool live = c->isActiveAndEnabled();
        if (wasLive && !live) c->OnDisable();
        if (!wasLive && live) c->OnEnable();
    }
}

void GameObject::CollectComponents(std::vector<std::pair<Ref<Component>, bool>>& out) const {
    for (const auto& c : components_) {
        if (!c->destroyed_) out.emplace_back(c.get(), c->isActiveAndEnabled());
    }
    for (const Transform* child : transform_.children()) child->gameObject().CollectComponents(out);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    // Its component would get callbacks while the object waits to be freed, then go with it.
    ENGINE_ASSERT(!destroyed_);
    Component* c = component.get();
    c->owner_ = this;
    components_.push_back(std::move(component));
    ++componentsVersion_;
    world_.Register(*c);
    c->Awake();
    if (c->isActiveAndEnabled()) c->OnEnable();
}

}  // namespace engine
