#include "engine/animation/animation_clip.hpp"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

namespace engine {

namespace {

using nlohmann::json;

// Writes `message` to `error` (when given) and returns a null clip, so callers can `return Fail(..)`.
std::shared_ptr<const AnimationClip> Fail(std::string* error, std::string message) {
    if (error != nullptr) *error = std::move(message);
    return nullptr;
}

std::string CheckTrack(const BoneTrack& t) {
    if (t.bone.empty()) return "a track has no bone";
    const std::string where = "track '" + t.bone + "': ";
    if (t.times.empty()) return where + "no keys";
    if (t.rotations.size() != t.times.size()) {
        return where + std::to_string(t.times.size()) + " times but " + std::to_string(t.rotations.size()) +
               " rotations";
    }
    if (!t.positions.empty() && t.positions.size() != t.times.size()) {
        return where + std::to_string(t.times.size()) + " times but " + std::to_string(t.positions.size()) +
               " positions";
    }
    if (!std::is_sorted(t.times.begin(), t.times.end())) return where + "times are not ascending";
    return {};
}

bool ReadVec3(const json& j, Vec3& out) {
    if (!j.is_array() || j.size() != 3) return false;
    for (int i = 0; i < 3; ++i) {
        if (!j[i].is_number()) return false;
        out[i] = j[i].get<float>();
    }
    return true;
}

// Reads `field` of `track` as an array of [x, y, z]; an absent field gives an empty list.
std::string ReadVec3List(const json& track, const char* field, std::vector<Vec3>& out) {
    const auto it = track.find(field);
    if (it == track.end()) return {};
    if (!it->is_array()) return std::string("\"") + field + "\" is not an array";
    out.reserve(it->size());
    for (const json& v : *it) {
        Vec3 p;
        if (!ReadVec3(v, p)) return std::string("\"") + field + "\" holds an entry that is not [x, y, z]";
        out.push_back(p);
    }
    return {};
}

std::string ReadTrack(const json& j, BoneTrack& t) {
    if (!j.is_object()) return "a track is not an object";
    const auto bone = j.find("bone");
    if (bone == j.end() || !bone->is_string()) return "a track has no \"bone\" text";
    t.bone = bone->get<std::string>();
    const std::string where = "track '" + t.bone + "': ";
    const auto times = j.find("times");
    if (times == j.end() || !times->is_array()) return where + "\"times\" is missing or not an array";
    for (const json& v : *times) {
        if (!v.is_number()) return where + "\"times\" holds a value that is not a number";
        t.times.push_back(v.get<float>());
    }
    if (j.find("rotations") == j.end()) return where + "\"rotations\" is missing";
    std::vector<Vec3> euler;
    if (std::string e = ReadVec3List(j, "rotations", euler); !e.empty()) return where + e;
    t.rotations.reserve(euler.size());
    for (const Vec3& e : euler) t.rotations.push_back(FromEuler(e));
    if (std::string e = ReadVec3List(j, "positions", t.positions); !e.empty()) return where + e;
    return {};
}

bool ReadWrap(const json& clip, WrapMode& wrap) {
    const auto it = clip.find("wrap");
    if (it == clip.end()) {
        wrap = WrapMode::Once;
        return true;
    }
    if (!it->is_string()) return false;
    const std::string s = it->get<std::string>();
    if (s == "once") {
        wrap = WrapMode::Once;
    } else if (s == "loop") {
        wrap = WrapMode::Loop;
    } else if (s == "clampForever") {
        wrap = WrapMode::ClampForever;
    } else {
        return false;
    }
    return true;
}

}  // namespace

std::shared_ptr<const AnimationClip> AnimationClip::Create(std::string name, float length, WrapMode wrap,
                                                           std::vector<BoneTrack> tracks,
                                                           std::string* error) {
    if (name.empty()) return Fail(error, "animation clip without a name");
    const std::string where = "animation clip '" + name + "': ";
    if (!(length >= 0.0f)) return Fail(error, where + "length must be zero or more");
    for (const BoneTrack& t : tracks) {
        if (std::string e = CheckTrack(t); !e.empty()) return Fail(error, where + e);
    }
    return std::shared_ptr<const AnimationClip>(
        new AnimationClip(std::move(name), length, wrap, std::move(tracks)));
}

std::shared_ptr<const AnimationClip> AnimationClip::FromJson(std::string_view text, std::string* error) {
    const json j = json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (j.is_discarded()) return Fail(error, "animation clip: not valid JSON");
    if (!j.is_object()) return Fail(error, "animation clip: not a JSON object");
    const auto name = j.find("name");
    if (name == j.end() || !name->is_string()) return Fail(error, "animation clip: no \"name\" text");
    const std::string where = "animation clip '" + name->get<std::string>() + "': ";
    const auto length = j.find("length");
    if (length == j.end() || !length->is_number()) return Fail(error, where + "no \"length\" number");
    WrapMode wrap = WrapMode::Once;
    if (!ReadWrap(j, wrap))
        return Fail(error, where + "\"wrap\" must be \"once\", \"loop\" or \"clampForever\"");
    const auto tracksJson = j.find("tracks");
    if (tracksJson == j.end() || !tracksJson->is_array()) return Fail(error, where + "no \"tracks\" array");
    std::vector<BoneTrack> tracks(tracksJson->size());
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        if (std::string e = ReadTrack((*tracksJson)[i], tracks[i]); !e.empty()) return Fail(error, where + e);
    }
    return Create(name->get<std::string>(), length->get<float>(), wrap, std::move(tracks), error);
}

std::shared_ptr<const AnimationClip> AnimationClip::FromJsonFile(const std::string& path,
                                                                 std::string* error) {
    std::ifstream in(path);
    if (!in) return Fail(error, "animation clip: cannot read " + path);
    std::ostringstream text;
    text << in.rdbuf();
    std::string e;
    auto clip = FromJson(text.str(), &e);
    if (!clip) return Fail(error, path + ": " + e);
    return clip;
}

AnimationClip::AnimationClip(std::string name, float length, WrapMode wrap, std::vector<BoneTrack> tracks)
    : name_(std::move(name)), length_(length), wrap_(wrap), tracks_(std::move(tracks)) {
    arcs_.resize(tracks_.size());
    for (std::size_t i = 0; i < tracks_.size(); ++i) {
        const std::vector<Quat>& keys = tracks_[i].rotations;
        for (std::size_t k = 0; k + 1 < keys.size(); ++k)
            arcs_[i].push_back(MakeSlerpArc(keys[k], keys[k + 1]));
    }
}

BonePose AnimationClip::Sample(std::size_t index, float time) const {
    const std::vector<float>& times = tracks_[index].times;
    const auto next = std::upper_bound(times.begin(), times.end(), time);
    return Between(index, static_cast<std::size_t>(next - times.begin()), time);
}

BonePose AnimationClip::Sample(std::size_t index, float time, std::size_t& cursor) const {
    const std::vector<float>& times = tracks_[index].times;
    std::size_t next = std::min(cursor, times.size());
    if (std::isnan(time) || (next > 0 && !(times[next - 1] <= time))) {
        // Gone back (a loop came round, a clip started again): search from the start.
        next = static_cast<std::size_t>(std::upper_bound(times.begin(), times.end(), time) - times.begin());
    } else {
        while (next < times.size() && times[next] <= time) ++next;
    }
    cursor = next;
    return Between(index, next, time);
}

// `next` is the first key after `time`; the pose lies between it and the one before.
BonePose AnimationClip::Between(std::size_t index, std::size_t next, float time) const {
    const BoneTrack& t = tracks_[index];
    BonePose pose;
    if (next == t.times.size() || next == 0) {
        const std::size_t only = next == 0 ? 0 : next - 1;
        pose.rotation = Slerp(t.rotations[only], t.rotations[only], 0.0f);
        if (!t.positions.empty()) {
            pose.position = Lerp(t.positions[only], t.positions[only], 0.0f);
            pose.hasPosition = true;
        }
        return pose;
    }
    const std::size_t a = next - 1;
    const float f =
        Clamp01((time - t.times[a]) / (t.times[next] - t.times[a]));  // times[a] <= time < times[next]
    pose.rotation = SlerpAlong(arcs_[index][a], f);
    if (!t.positions.empty()) {
        pose.position = Lerp(t.positions[a], t.positions[next], f);
        pose.hasPosition = true;
    }
    return pose;
}

}  // namespace engine
