#pragma once
// Clips as authored: tables with one row a key, turned into engine clips for one rig.
//
// Angles are the bone's local Euler degrees, applied z, then x, then y:
// - x (pitch): a positive angle swings a hanging limb backward and tips the trunk forward. So a
//   thigh swings forward with a negative x, a knee bends with a positive x of the shin, an elbow
//   bends with a negative x of the forearm, and a positive x of the foot points the toes down.
// - y (yaw): a positive angle turns the bone's front toward the figure's right (+x).
// - z (roll): a positive angle swings a hanging limb toward +x (the right arm out, the left arm
//   in) and tips the trunk over to the figure's left (-x).
// The angles add up down the chain: a flat foot has a foot pitch that cancels hips, thigh and shin.
//
// Filling in, so that no bone keeps the pose of the clip played before:
// - every posed bone (skeleton.hpp) gets a track; a bone the table does not key holds its rest pose;
// - a track with no key at 0 starts from the rest pose, or from the last pose of `from`;
// - a track with no key at the clip's end holds its last key, or ends in the first pose of `into`,
//   or goes back to rest when `endsAtRest`;
// - a table may key only the left arm and leg and have the right ones follow (RightLimbs).
#include <memory>
#include <span>
#include <string>

#include "content/humanoid/skeleton.hpp"
#include "engine/animation/animation_clip.hpp"

namespace content::humanoid {

struct Key {
    Bone bone;
    float time;     // seconds
    float x, y, z;  // degrees
};

// The whole figure's offset from standing (the body bone), in metres.
struct Lift {
    float time;
    float x, y, z;
};

// How the right arm and leg move when the table keys only the left ones.
enum class RightLimbs {
    AsKeyed,   // as the table keys them (or at rest)
    Mirrored,  // as the left ones, mirrored, at the same times: a symmetric stance
    Striding,  // as the left ones, mirrored, half a clip later: a cycle of two steps, whose left
               // limbs' first and last keys are alike
};

struct ClipTable {
    const char* name;
    float length;
    engine::WrapMode wrap;
    std::span<const Key> keys;  // grouped by bone; times ascending within a bone
    std::span<const Lift> lifts = {};
    RightLimbs right = RightLimbs::AsKeyed;
    bool endsAtRest = false;
    const ClipTable* from = nullptr;
    const ClipTable* into = nullptr;
};

using ClipPtr = std::shared_ptr<const engine::AnimationClip>;

// The clip for the rig named `rigName`: every track's bone path starts with rigName + "/".
// Throws std::logic_error for a table that cannot make a clip (a bug in the table).
ClipPtr BuildClip(const ClipTable& table, const std::string& rigName);
// The mirror image of the table, left for right, under its own name: one dive made from the other.
ClipPtr BuildMirroredClip(const ClipTable& table, const std::string& name, const std::string& rigName);

}  // namespace content::humanoid
