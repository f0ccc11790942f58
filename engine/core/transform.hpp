#pragma once
// Position, rotation and scale of an object relative to its parent, in the game's frame.
#include <cstring>
#include <string_view>
#include <vector>

#include "engine/core/math.hpp"

namespace engine {

class GameObject;

enum class Space { Self, World };

class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return owner_; }

    // Local values, relative to the parent (or the world when there is none).
    const Vec3& localPosition() const { return localPosition_; }
    const Quat& localRotation() const { return localRotation_; }
    const Vec3& localScale() const { return localScale_; }
    // Setting what is already there (a held pose, a player standing still) leaves the world
    // values below as they are.
    void SetLocalPosition(const Vec3& p) { Set(localPosition_, p); }
    void SetLocalRotation(const Quat& q) { Set(localRotation_, glm::normalize(q)); }
    void SetLocalScale(const Vec3& s) { Set(localScale_, s); }
    Vec3 localEulerAngles() const { return ToEuler(localRotation_); }
    void SetLocalEulerAngles(const Vec3& degrees) { SetLocalRotation(FromEuler(degrees)); }

    // World values, worked out when first asked for after a change above.
    Vec3 position() const { return World().position; }
    Quat rotation() const { return World().rotation; }
    Vec3 lossyScale() const { return World().scale; }
    void SetPosition(const Vec3& p);
    void SetRotation(const Quat& q);
    Vec3 eulerAngles() const { return ToEuler(rotation()); }
    void SetEulerAngles(const Vec3& degrees) { SetRotation(FromEuler(degrees)); }

    Vec3 forward() const { return rotation() * kForward; }
    Vec3 right() const { return rotation() * kRight; }
    Vec3 up() const { return rotation() * kUp; }
    void SetForward(const Vec3& f) { SetRotation(LookRotation(f)); }

    void Translate(const Vec3& delta, Space space = Space::Self);
    // Turns by `degrees` about `axis`, read in local axes (Space::Self) or world axes.
    void Rotate(const Vec3& axis, float degrees, Space space = Space::Self);
    void Rotate(const Vec3& eulerDegrees, Space space = Space::Self);
    void LookAt(const Vec3& worldPoint, const Vec3& worldUp = kUp);

    Vec3 TransformPoint(const Vec3& local) const;
    Vec3 InverseTransformPoint(const Vec3& world) const;
    Vec3 TransformDirection(const Vec3& local) const { return rotation() * local; }
    Vec3 InverseTransformDirection(const Vec3& world) const { return glm::inverse(rotation()) * world; }
    Mat4 localToWorldMatrix() const;

    Transform* parent() const { return parent_; }
    // False, with the hierarchy left as it was, when `parent` is this transform or one below it:
    // the hierarchy must stay a tree.
    bool SetParent(Transform* parent, bool worldPositionStays = true);
    const std::vector<Transform*>& children() const { return children_; }
    // Child by name, or by a path of names separated by '/'.
    Transform* Find(std::string_view path) const;
    Transform* root();

private:
    friend class GameObject;
    struct WorldValues {
        Vec3 position{0.0f};
        Quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
        Vec3 scale{1.0f};
    };
    void DetachAll();
    const WorldValues& World() const {
        if (dirty_) Recompute();
        return world_;
    }
    void Recompute() const;
    // Compares bits, not values: -0 and +0 differ, so nothing downstream can tell a skipped write.
    template <class T>
    void Set(T& field, const T& value) {
        if (std::memcmp(&field, &value, sizeof(T)) == 0) return;
        field = value;
        MarkDirty();
    }
    // A changed transform makes its whole subtree stale. A stale node's descendants are always
    // stale too, so the walk stops at the first one it finds already marked.
    void MarkDirty();

    GameObject& owner_;
    Vec3 localPosition_{0.0f};
    Quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    Vec3 localScale_{1.0f};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    mutable WorldValues world_;
    mutable bool dirty_ = true;
};

}  // namespace engine
