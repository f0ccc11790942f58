#pragma once
// An object's animation player: its clips by name, each with a playback state. Bones are ordinary
// child objects, found by the clips' track paths; once a frame the player writes the pose of each
// playing clip onto their local rotation (and local position, for tracks that have one).
//
// Timing: the world advances every player in its animation step, after Update and before
// LateUpdate. So in the frame that Update calls Play, time and normalizedTime() read in Update are
// still the old values; the clip's first advance (by that frame's dt) and its first pose happen in
// the animation step of the same frame, and LateUpdate already sees them.
//
// Rules of play:
// - Play(name) stops every other clip (their time goes back to 0) and drops whatever was queued.
//   A clip that already plays keeps its time; a stopped one starts from its time (0 unless set).
// - A Once clip, in the frame its time reaches its length, is posed at its end, stops, and its time
//   goes back to 0, so a later Play starts it over. A Loop clip wraps its time; a ClampForever clip
//   holds its end and keeps playing. Speed 0 holds the pose at `time`; a negative speed runs the
//   clip backwards and holds it at 0.
// - Queue(name) waits until no clip plays, then starts from 0 in that same animation step (at once
//   when nothing plays). A Loop clip never ends by itself, so a clip queued behind one waits for
//   a Stop.
// - Stopping leaves the bones where the clip last posed them.
// - A name with no clip: Play and Queue return false, and Play, Queue and State log an error naming
//   it, once per name and player so a call made every frame does not flood the log. State (and
//   operator[]) then hands back a placeholder that plays nothing and is reset on every such call.
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_clip.hpp"
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace engine {

class AnimationSystem;
class GameObject;

class AnimationState {
public:
    float time = 0.0f;                   // seconds into the clip
    float speed = 1.0f;                  // multiplies the frame's dt; 0 holds the pose
    WrapMode wrapMode = WrapMode::Once;  // the clip's own until changed
    bool enabled = false;                // playing

    const std::string& name() const { return name_; }
    float length() const { return clip_ ? clip_->length() : 0.0f; }
    // time / length, 0 for a clip of no length.
    float normalizedTime() const { return length() > 0.0f ? time / length() : 0.0f; }
    void SetNormalizedTime(float t) { time = t * length(); }
    const AnimationClip* clip() const { return clip_.get(); }

private:
    friend class Animation;
    std::string name_;
    std::shared_ptr<const AnimationClip> clip_;
    std::vector<Ref<GameObject>> bones_;   // one per track, found on the first pose; empty if missing
    std::vector<std::size_t> keyCursors_;  // one per track: where its last sample found its keys
    // The tracks whose bone leads to one in readBones, each with its bone's Animation::unposed_.
    struct ReadTrack {
        std::size_t track;
        std::size_t unposedSlot;
    };
    std::vector<ReadTrack> readTracks_;
    bool bound_ = false;
};

class Animation : public Component {
public:
    Animation() : Component(NoFrameCallbacks{}) {}
    void Awake() override;

    // Bones the game itself reads (a hand that holds the ball, a head that turns). In a world that
    // skips unseen poses (World::SetSkipUnseenPoses) only they and the bones above them are posed,
    // and only when the game reads one through PosedBone: until then each keeps the clip and the
    // time of its latest pose, which is all a pose needs.
    std::vector<Ref<GameObject>> readBones;
    // `bone`'s transform, with the latest pose of every read bone written first.
    Transform& PosedBone(GameObject& bone);

    // Adds a clip, or swaps the clip of the same name (its playback state stays).
    void AddClip(std::shared_ptr<const AnimationClip> clip);
    bool HasClip(std::string_view name) const { return Find(name) != nullptr; }

    bool Play(std::string_view name);
    bool Queue(std::string_view name);
    bool IsPlaying(std::string_view name) const;  // false for a name with no clip
    bool isPlaying() const;                       // any clip
    void Stop();                                  // every clip, and the queue
    void Stop(std::string_view name);

    AnimationState& State(std::string_view name);
    AnimationState& operator[](std::string_view name) { return State(name); }
    const std::vector<std::unique_ptr<AnimationState>>& states() const { return states_; }

private:
    friend class AnimationSystem;
    // Advances every playing clip by `dt` and poses its bones.
    void Advance(float dt);
    void Pose(AnimationState& state, float time);
    void Bind(AnimationState& state);
    AnimationState& StartQueued();
    AnimationState* Find(std::string_view name) const;
    AnimationState* FindOrReport(std::string_view name);
    bool LeadsToARead(const Transform& bone) const;
    std::size_t UnposedSlot(GameObject& bone);
    void PoseUnposed();

    // The latest pose asked of a read bone and not yet written: that of track `track` of `clip`
    // at `time`; no clip once written.
    struct UnposedBone {
        Ref<GameObject> bone;
        const AnimationClip* clip = nullptr;
        std::size_t track = 0;
        float time = 0.0f;
    };
    std::vector<UnposedBone> unposed_;

    std::vector<std::unique_ptr<AnimationState>> states_;  // stable addresses for State()
    std::deque<AnimationState*> queue_;
    AnimationState missing_;
    std::vector<std::string> reported_;  // missing names already logged
};

}  // namespace engine
