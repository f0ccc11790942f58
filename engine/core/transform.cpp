#include "engine/core/transform.hpp"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/assert.hpp"
#include "engine/core/game_object.hpp"

namespace engine {

void Transform::Recompute() const {
    if (parent_ != nullptr) {
        const WorldValues& p = parent_->World();
        world_.position = p.position + p.rotation * (p.scale * localPosition_);
        world_.rotation = p.rotation * localRotation_;
        world_.scale = p.scale * localScale_;
    } else {
        world_ = {localPosition_, localRotation_, localScale_};
    }
    dirty_ = false;
}

void Transform::MarkDirty() {
    if (dirty_) return;
    dirty_ = true;
    for (Transform* child : children_) child->MarkDirty();
}

void Transform::SetPosition(const Vec3& p) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p);
}

void Transform::SetRotation(const Quat& q) {
    const Quat n = glm::normalize(q);
    SetLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * n : n);
}

void Transform::Translate(const Vec3& delta, Space space) {
    SetPosition(position() + (space == Space::Self ? rotation() * delta : delta));
}

void Transform::Rotate(const Vec3& axis, float degrees, Space space) {
    const Quat turn = AngleAxis(degrees, axis);
    if (space == Space::Self) {
        SetLocalRotation(localRotation_ * turn);
    } else {
        SetRotation(turn * rotation());
    }
}

void Transform::Rotate(const Vec3& eulerDegrees, Space space) {
    const Quat turn = FromEuler(eulerDegrees);
    if (space == Space::Self) {
        SetLocalRotation(localRotation_ * turn);
    } else {
        SetRotation(turn * rotation());
    }
}

void Transform::LookAt(const Vec3& worldPoint, const Vec3& worldUp) {
    const Vec3 dir = worldPoint - position();
    if (glm::length(dir) > 1e-6f) SetRotation(LookRotation(dir, worldUp));
}

Vec3 Transform::TransformPoint(const Vec3& local) const {
    const Vec3 p = rotation() * (lossyScale() * local);
    return position() + p;
}

Vec3 Transform::InverseTransformPoint(const Vec3& world) const {
    const Vec3 s = lossyScale();
    const Vec3 d = glm::inverse(rotation()) * (world - position());
    return {s.x != 0.0f ? d.x / s.x : 0.0f, s.y != 0.0f ? d.y / s.y : 0.0f, s.z != 0.0f ? d.z / s.z : 0.0f};
}

Mat4 Transform::localToWorldMatrix() const {
    Mat4 m = glm::translate(Mat4(1.0f), position()) * glm::mat4_cast(rotation());
    return glm::scale(m, lossyScale());
}

bool Transform::SetParent(Transform* parent, bool worldPositionStays) {
    for (Transform* p = parent; p != nullptr; p = p->parent_) {
        ENGINE_ASSERT(p != this);  // a parent loop
        if (p == this) return false;
    }
    if (parent == parent_) return true;
    const Vec3 pos = position();
    const Quat rot = rotation();
    if (parent_) {
        auto& siblings = parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    owner_.HierarchyChanged();
    MarkDirty();
    if (worldPositionStays) {
        SetPosition(pos);
        SetRotation(rot);
    }
    return true;
}

Transform* Transform::Find(std::string_view path) const {
    const auto slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (Transform* child : children_) {
        if (child->gameObject().name() != head) continue;
        if (slash == std::string_view::npos) return child;
        if (Transform* found = child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

void Transform::DetachAll() {
    owner_.HierarchyChanged();
    for (Transform* child : children_) {
        child->parent_ = nullptr;
        child->MarkDirty();
    }
    children_.clear();
    if (parent_) {
        auto& siblings = parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
        parent_ = nullptr;
    }
}

}  // namespace engine
