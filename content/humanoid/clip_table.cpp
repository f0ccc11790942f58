#include "content/humanoid/clip_table.hpp"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <vector>

namespace content::humanoid {

namespace {

using engine::Vec3;

struct EulerKey {
    float time;
    Vec3 value;  // degrees for a rotation, metres for a lift
};
using Keys = std::vector<EulerKey>;

// A table with its gaps filled: rotation keys for every posed bone, and the body's lift keys.
struct Expanded {
    std::array<Keys, kBoneCount> rotations;
    Keys lifts;
};

// One pose of the whole figure.
struct Pose {
    std::array<Vec3, kBoneCount> rotations;
    Vec3 lift{0.0f};
};

constexpr Bone kLeftLimbs[] = {Bone::UpperArmL, Bone::ForearmL, Bone::ThighL, Bone::ShinL, Bone::FootL};

[[noreturn]] void Reject(const ClipTable& table, const std::string& why) {
    throw std::logic_error(std::string("clip table '") + table.name + "': " + why);
}

// The bones a table turns: the posed ones but the body, which the lifts move.
bool Turned(Bone bone) { return IsPosed(bone) && bone != Bone::Body; }

Vec3 MirroredRotation(Vec3 d) { return {d.x, -d.y, -d.z}; }
Vec3 MirroredLift(Vec3 p) { return {-p.x, p.y, p.z}; }

// Linear between the keys around `time`; the end keys beyond them.
Vec3 ValueAt(const Keys& keys, float time) {
    if (time <= keys.front().time) return keys.front().value;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        if (time <= keys[i].time) {
            const float span = keys[i].time - keys[i - 1].time;
            const float t = span > 0.0f ? (time - keys[i - 1].time) / span : 1.0f;
            return engine::Lerp(keys[i - 1].value, keys[i].value, t);
        }
    }
    return keys.back().value;
}

// The left limb's keys for its right twin: mirrored, and for a stride half a cycle of `length` later.
Keys RightTwin(const Keys& keys, RightLimbs right, float length) {
    Keys out;
    if (right == RightLimbs::Mirrored) {
        for (const EulerKey& k : keys) out.push_back({k.time, MirroredRotation(k.value)});
        return out;
    }
    const float half = 0.5f * length;
    const Vec3 atHalf = MirroredRotation(ValueAt(keys, half));
    out.push_back({0.0f, atHalf});
    for (const EulerKey& k : keys) {
        if (k.time >= length) continue;  // the cycle's last key is its first again
        float t = k.time + half;
        if (t >= length) t -= length;
        out.push_back({t, MirroredRotation(k.value)});
    }
    out.push_back({length, atHalf});
    std::stable_sort(out.begin(), out.end(),
                     [](const EulerKey& a, const EulerKey& b) { return a.time < b.time; });
    out.erase(std::unique(out.begin(), out.end(),
                          [](const EulerKey& a, const EulerKey& b) { return a.time == b.time; }),
              out.end());
    return out;
}

Pose RestPose() {
    Pose pose;
    for (std::size_t i = 0; i < kBoneCount; ++i) pose.rotations[i] = LayoutOf(static_cast<Bone>(i)).rest;
    return pose;
}

Pose PoseAt(const Expanded& e, bool last) {
    Pose pose = RestPose();
    for (std::size_t i = 0; i < kBoneCount; ++i) {
        if (!e.rotations[i].empty())
            pose.rotations[i] = last ? e.rotations[i].back().value : e.rotations[i].front().value;
    }
    pose.lift = last ? e.lifts.back().value : e.lifts.front().value;
    return pose;
}

void StartFrom(Keys& keys, Vec3 value) {
    if (keys.empty() || keys.front().time > 0.0f) keys.insert(keys.begin(), {0.0f, value});
}

void EndIn(Keys& keys, float length, Vec3 value) {
    if (keys.back().time < length) keys.push_back({length, value});
}

Expanded Expand(const ClipTable& table) {
    Expanded e;
    for (const Key& k : table.keys) {
        if (!Turned(k.bone))
            Reject(table, std::string("keys '") + LayoutOf(k.bone).name + "', which clips leave alone");
        Keys& keys = e.rotations[Index(k.bone)];
        if (!keys.empty() && k.time < keys.back().time)
            Reject(table, std::string("'") + LayoutOf(k.bone).name + "' goes back in time");
        keys.push_back({k.time, {k.x, k.y, k.z}});
    }
    for (const Lift& l : table.lifts) e.lifts.push_back({l.time, {l.x, l.y, l.z}});

    if (table.right != RightLimbs::AsKeyed) {
        for (const Bone left : kLeftLimbs) {
            const Keys& keys = e.rotations[Index(left)];
            if (keys.empty()) continue;
            Keys& right = e.rotations[Index(Mirror(left))];
            if (!right.empty())
                Reject(table,
                       std::string("keys '") + LayoutOf(Mirror(left)).name + "' that should follow the left");
            right = RightTwin(keys, table.right, table.length);
        }
    }

    const Pose start = table.from ? PoseAt(Expand(*table.from), true) : RestPose();
    for (std::size_t i = 0; i < kBoneCount; ++i) {
        if (Turned(static_cast<Bone>(i))) StartFrom(e.rotations[i], start.rotations[i]);
    }
    StartFrom(e.lifts, start.lift);

    if (table.into || table.endsAtRest) {
        const Pose end = table.into ? PoseAt(Expand(*table.into), false) : RestPose();
        for (std::size_t i = 0; i < kBoneCount; ++i) {
            if (Turned(static_cast<Bone>(i))) EndIn(e.rotations[i], table.length, end.rotations[i]);
        }
        EndIn(e.lifts, table.length, end.lift);
    }
    return e;
}

Expanded Mirrored(const Expanded& e) {
    Expanded m;
    for (std::size_t i = 0; i < kBoneCount; ++i) {
        Keys& keys = m.rotations[Index(Mirror(static_cast<Bone>(i)))];
        for (const EulerKey& k : e.rotations[i]) keys.push_back({k.time, MirroredRotation(k.value)});
    }
    for (const EulerKey& k : e.lifts) m.lifts.push_back({k.time, MirroredLift(k.value)});
    return m;
}

ClipPtr Make(const ClipTable& table, const std::string& name, const Expanded& e, const std::string& rigName) {
    const std::string prefix = rigName + "/";
    std::vector<engine::BoneTrack> tracks;

    engine::BoneTrack body{prefix + PathOf(Bone::Body), {}, {}, {}};
    for (const EulerKey& k : e.lifts) {
        body.times.push_back(k.time);
        body.rotations.emplace_back(1.0f, 0.0f, 0.0f, 0.0f);
        body.positions.push_back(LayoutOf(Bone::Body).position + k.value);
    }
    tracks.push_back(std::move(body));

    for (std::size_t i = 0; i < kBoneCount; ++i) {
        if (e.rotations[i].empty()) continue;
        engine::BoneTrack track{prefix + PathOf(static_cast<Bone>(i)), {}, {}, {}};
        for (const EulerKey& k : e.rotations[i]) {
            track.times.push_back(k.time);
            track.rotations.push_back(engine::FromEuler(k.value));
        }
        tracks.push_back(std::move(track));
    }

    std::string error;
    ClipPtr clip = engine::AnimationClip::Create(name, table.length, table.wrap, std::move(tracks), &error);
    if (!clip) Reject(table, error);
    return clip;
}

}  // namespace

ClipPtr BuildClip(const ClipTable& table, const std::string& rigName) {
    return Make(table, table.name, Expand(table), rigName);
}

ClipPtr BuildMirroredClip(const ClipTable& table, const std::string& name, const std::string& rigName) {
    return Make(table, name, Mirrored(Expand(table)), rigName);
}

}  // namespace content::humanoid
