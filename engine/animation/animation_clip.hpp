#pragma once
// A named clip of bone keyframes. Clips are shared by every player that uses them and never change
// once made, so they are handed around as shared_ptr<const AnimationClip>.
//
// The game authors its clips as JSON:
//   {"name": "kick", "length": 1.0, "wrap": "once",
//    "tracks": [{"bone": "hips/spine", "times": [0, 0.5, 1],
//                "rotations": [[0, 0, 0], [30, 0, 0], [0, 0, 0]],
//                "positions": [[0, 1, 0], [0, 1.1, 0], [0, 1, 0]]}]}
// - "wrap" is "once" (the default when absent), "loop" or "clampForever".
// - "bone" is a path of child object names from the animated object, joined by '/'.
// - "times" are seconds from the clip's start, ascending, one per key.
// - "rotations" are local Euler angles in degrees (applied z, then x, then y), one per key.
// - "positions" are local positions, one per key; leave the field out to keep the bone's own.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.hpp"

namespace engine {

enum class WrapMode {
    Once,          // stops at its end, and its time goes back to 0
    Loop,          // wraps its time and plays on
    ClampForever,  // holds its last key and keeps playing
};

struct BoneTrack {
    std::string bone;
    std::vector<float> times;
    std::vector<Quat> rotations;  // one per time
    std::vector<Vec3> positions;  // empty, or one per time
};

struct BonePose {
    Quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    Vec3 position{0.0f};
    bool hasPosition = false;
};

class AnimationClip {
public:
    // Null, with the reason in `error`, when the clip is malformed: no name, a negative length, a
    // track without a bone or without keys, times not ascending, or key counts that differ.
    static std::shared_ptr<const AnimationClip> Create(std::string name, float length, WrapMode wrap,
                                                       std::vector<BoneTrack> tracks,
                                                       std::string* error = nullptr);
    // The JSON form above. Null, with the reason in `error`, when the text is not a valid clip.
    static std::shared_ptr<const AnimationClip> FromJson(std::string_view text, std::string* error = nullptr);
    static std::shared_ptr<const AnimationClip> FromJsonFile(const std::string& path,
                                                             std::string* error = nullptr);

    const std::string& name() const { return name_; }
    float length() const { return length_; }
    WrapMode wrapMode() const { return wrap_; }
    const std::vector<BoneTrack>& tracks() const { return tracks_; }

    // Track `index` at `time` seconds: rotation slerped and position lerped between the two keys
    // around it; before the first key or after the last, that key.
    BonePose Sample(std::size_t index, float time) const;
    // The same, searching the keys from `cursor` (where the last sample of this track by the same
    // caller ended), which a clip played forward finds at once; `cursor` is moved on.
    BonePose Sample(std::size_t index, float time, std::size_t& cursor) const;

private:
    AnimationClip(std::string name, float length, WrapMode wrap, std::vector<BoneTrack> tracks);
    BonePose Between(std::size_t index, std::size_t next, float time) const;

    std::string name_;
    float length_;
    WrapMode wrap_;
    std::vector<BoneTrack> tracks_;
    std::vector<std::vector<SlerpArc>> arcs_;  // per track, one per pair of neighbouring keys
};

}  // namespace engine
