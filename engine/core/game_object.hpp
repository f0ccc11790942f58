#pragma once
// A named, tagged object in a scene: a transform and the components attached to it.
#include <cstdint>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/transform.hpp"

namespace engine {

class World;

class GameObject : public Object {
public:
    GameObject(World& world, std::string name);
    ~GameObject() override;

    World& world() const { return world_; }
    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }

    bool activeSelf() const { return active_; }
    bool activeInHierarchy() const {
        return activeCheckedAt_ == *hierarchyVersion_ ? activeCached_ : WorkOutActive();
    }
    void SetActive(bool active);

    // Adds a component; its Awake runs before this returns.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        Attach(std::move(owned));
        return ref;
    }

    // The first component, in the order they were added, that is a T. What was found is kept
    // until the components change: the scripts ask for the same ones every frame, and a cast
    // that fails walks the class hierarchy.
    template <class T>
    T* GetComponent() const {
        const std::type_info* type = &typeid(T);
        if (foundAt_ != componentsVersion_) {
            found_.clear();
            foundAt_ = componentsVersion_;
        }
        for (const Found& f : found_) {
            if (f.type == type) return static_cast<T*>(f.component);
        }
        T* result = nullptr;
        for (const auto& c : components_) {
            if (c->destroyed_) continue;
            if (auto* t = dynamic_cast<T*>(c.get())) {
                result = t;
                break;
            }
        }
        found_.push_back({type, result});
        return result;
    }

    template <class T>
    T* GetComponentInChildren() {
        if (T* t = GetComponent<T>()) return t;
        for (Transform* child : transform_.children()) {
            if (T* t = child->gameObject().GetComponentInChildren<T>()) return t;
        }
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    // Moves on whenever a component is added or destroyed, so what was looked up among them can
    // be kept until then.
    std::uint32_t componentsVersion() const { return componentsVersion_; }
    bool destroyed() const { return destroyed_; }

private:
    friend class World;
    friend class Transform;
    // Whatever an object knows of its ancestors' flags is stale from now on.
    void HierarchyChanged();
    bool WorkOutActive() const;
    void Attach(std::unique_ptr<Component> component);
    // The components of this object and of those below it that are not destroyed, each paired
    // with whether it gets callbacks now.
    void CollectComponents(std::vector<std::pair<Ref<Component>, bool>>& out) const;

    World& world_;
    const std::uint64_t* hierarchyVersion_;  // the world's
    std::string name_;
    std::string tag_ = "Untagged";
    bool active_ = true;
    bool destroyed_ = false;
    bool keepOnLoad_ = false;
    // activeInHierarchy as of the world's hierarchy version activeCheckedAt_: asked for by every
    // callback of every component each frame, it walks to the root only after a change.
    mutable bool activeCached_ = false;
    mutable std::uint64_t activeCheckedAt_ = ~std::uint64_t{0};
    Transform transform_{*this};
    std::vector<std::unique_ptr<Component>> components_;
    std::uint32_t componentsVersion_ = 0;
    struct Found {
        const std::type_info* type;
        void* component;  // the T* found, or null
    };
    mutable std::vector<Found> found_;  // as of components version foundAt_
    mutable std::uint32_t foundAt_ = 0;
};

bool Component::isActiveAndEnabled() const { return enabled_ && !destroyed_ && owner_->activeInHierarchy(); }

}  // namespace engine
