#include "engine/animation/animation.hpp"

#include <algorithm>
#include <cmath>

#include "engine/animation/animation_system.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/log/log.hpp"

namespace engine {

namespace {
// Accumulated frame steps fall a hair short of a round length; without this slack a 1 s clip
// stepped at 1/60 s could need a 61st frame to end.
constexpr float kEndSlack = 1e-5f;

void Apply(const BonePose& pose, Transform& bone) {
    bone.SetLocalRotation(pose.rotation);
    if (pose.hasPosition) bone.SetLocalPosition(pose.position);
}
}  // namespace

void Animation::Awake() { world().animation().Register(*this); }

void Animation::AddClip(std::shared_ptr<const AnimationClip> clip) {
    if (!clip) {
        world().log().Error("Animation on '" + gameObject().name() + "': AddClip was given no clip");
        return;
    }
    AnimationState* state = Find(clip->name());
    if (state == nullptr) {
        states_.push_back(std::make_unique<AnimationState>());
        state = states_.back().get();
        state->name_ = clip->name();
        state->wrapMode = clip->wrapMode();
    }
    PoseUnposed();  // what waits may be the old clip's pose
    state->clip_ = std::move(clip);
    state->bones_.clear();
    state->bound_ = false;
}

AnimationState* Animation::Find(std::string_view name) const {
    for (const auto& s : states_) {
        if (s->name_ == name) return s.get();
    }
    return nullptr;
}

AnimationState* Animation::FindOrReport(std::string_view name) {
    if (AnimationState* s = Find(name)) return s;
    if (std::find(reported_.begin(), reported_.end(), name) == reported_.end()) {
        reported_.emplace_back(name);
        world().log().Error("Animation on '" + gameObject().name() + "': no clip named '" +
                            std::string(name) + "'");
    }
    return nullptr;
}

bool Animation::Play(std::string_view name) {
    AnimationState* target = FindOrReport(name);
    if (target == nullptr) return false;
    for (const auto& s : states_) {
        if (s.get() != target && s->enabled) {
            s->enabled = false;
            s->time = 0.0f;
        }
    }
    queue_.clear();
    target->enabled = true;
    return true;
}

bool Animation::Queue(std::string_view name) {
    AnimationState* s = FindOrReport(name);
    if (s == nullptr) return false;
    queue_.push_back(s);
    if (!isPlaying()) StartQueued();
    return true;
}

AnimationState& Animation::StartQueued() {
    AnimationState& next = *queue_.front();
    queue_.pop_front();
    next.time = 0.0f;
    next.enabled = true;
    return next;
}

bool Animation::IsPlaying(std::string_view name) const {
    const AnimationState* s = Find(name);
    return s != nullptr && s->enabled;
}

bool Animation::isPlaying() const {
    return std::any_of(states_.begin(), states_.end(), [](const auto& s) { return s->enabled; });
}

void Animation::Stop() {
    for (const auto& s : states_) {
        s->enabled = false;
        s->time = 0.0f;
    }
    queue_.clear();
}

void Animation::Stop(std::string_view name) {
    AnimationState* s = Find(name);
    if (s == nullptr) return;
    s->enabled = false;
    s->time = 0.0f;
    std::erase(queue_, s);
}

AnimationState& Animation::State(std::string_view name) {
    if (AnimationState* s = FindOrReport(name)) return *s;
    missing_ = AnimationState{};
    missing_.name_ = name;
    return missing_;
}

void Animation::Advance(float dt) {
    for (const auto& owned : states_) {
        AnimationState& s = *owned;
        if (!s.enabled) continue;
        s.time += dt * s.speed;
        const float length = s.length();
        switch (s.wrapMode) {
            case WrapMode::Loop:
                s.time = length > 0.0f ? s.time - length * std::floor(s.time / length) : 0.0f;
                break;
            case WrapMode::ClampForever: s.time = Clamp(s.time, 0.0f, length); break;
            case WrapMode::Once:
                if (s.time + kEndSlack >= length) {
                    Pose(s, length);
                    s.enabled = false;
                    s.time = 0.0f;
                    continue;
                }
                s.time = std::max(s.time, 0.0f);
                break;
        }
        Pose(s, s.time);
    }
    // A queued clip starts from 0 in this same step; its first advance comes next frame.
    if (!queue_.empty() && !isPlaying()) Pose(StartQueued(), 0.0f);
}

void Animation::Bind(AnimationState& state) {
    state.bound_ = true;
    const auto& tracks = state.clip_->tracks();
    state.bones_.assign(tracks.size(), nullptr);
    state.keyCursors_.assign(tracks.size(), 0);
    state.readTracks_.clear();
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        if (Transform* bone = transform().Find(tracks[i].bone)) {
            state.bones_[i] = &bone->gameObject();
            if (LeadsToARead(*bone)) state.readTracks_.push_back({i, UnposedSlot(bone->gameObject())});
        } else {
            world().log().Error("Animation on '" + gameObject().name() + "': clip '" + state.name_ +
                                "' has no bone '" + tracks[i].bone + "'; that track is skipped");
        }
    }
}

bool Animation::LeadsToARead(const Transform& bone) const {
    for (const Ref<GameObject>& read : readBones) {
        for (const Transform* t = read ? &read->transform() : nullptr; t != nullptr; t = t->parent()) {
            if (t == &bone) return true;
        }
    }
    return false;
}

std::size_t Animation::UnposedSlot(GameObject& bone) {
    for (std::size_t slot = 0; slot < unposed_.size(); ++slot) {
        if (unposed_[slot].bone.get() == &bone) return slot;
    }
    unposed_.push_back(UnposedBone{&bone});
    return unposed_.size() - 1;
}

void Animation::Pose(AnimationState& state, float time) {
    if (!state.bound_) Bind(state);
    const AnimationClip& clip = *state.clip_;
    if (world().skipsUnseenPoses()) {
        for (const AnimationState::ReadTrack& r : state.readTracks_) {
            UnposedBone& u = unposed_[r.unposedSlot];
            u.clip = &clip;
            u.track = r.track;
            u.time = time;
        }
        return;
    }
    PoseUnposed();  // left from before a renderer came
    for (std::size_t i = 0; i < state.bones_.size(); ++i) {
        GameObject* bone = state.bones_[i].get();
        if (bone == nullptr) continue;  // missing, or destroyed since
        Apply(clip.Sample(i, time, state.keyCursors_[i]), bone->transform());
    }
}

void Animation::PoseUnposed() {
    for (UnposedBone& u : unposed_) {
        if (u.clip == nullptr) continue;
        GameObject* bone = u.bone.get();
        if (bone != nullptr) Apply(u.clip->Sample(u.track, u.time), bone->transform());  // not destroyed
        u.clip = nullptr;
    }
}

Transform& Animation::PosedBone(GameObject& bone) {
    PoseUnposed();
    return bone.transform();
}

}  // namespace engine
