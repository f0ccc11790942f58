#include "content/humanoid/skeleton.hpp"

#include <array>
#include <utility>

namespace content::humanoid {

namespace {

using enum Bone;

// Heights at rest: ankle 0.08 m, knee 0.51, hip joint 0.94, pelvis 0.98, chest 1.30, shoulder
// 1.47, neck 1.50, head bone 1.60; the hair tops out a little above 1.8 m. The hand bone is the
// palm, 6 cm past the wrist, since a held ball is put at its origin.
const std::array<BoneLayout, kBoneCount> kSkeleton = {{
    {"body", Body, {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}},
    {"hips", Body, {0.0f, 0.98f, 0.0f}, {0.0f, 0.0f, 0.0f}},
    {"spine", Hips, {0.0f, 0.10f, 0.0f}, {0.0f, 0.0f, 0.0f}},
    {"chest", Spine, {0.0f, 0.22f, 0.0f}, {0.0f, 0.0f, 0.0f}},
    {"neck", Chest, {0.0f, 0.20f, 0.0f}, {0.0f, 0.0f, 0.0f}},
    {"head", Neck, {0.0f, 0.10f, 0.0f}, {0.0f, 0.0f, kHeadRoll}},
    {"upper_arm_l", Chest, {-0.22f, 0.17f, 0.0f}, {0.0f, 0.0f, -6.0f}},
    {"forearm_l", UpperArmL, {0.0f, -0.28f, 0.0f}, {-8.0f, 0.0f, 0.0f}},
    {"hand_l", ForearmL, {0.0f, -0.31f, 0.0f}, {0.0f, 0.0f, 0.0f}},
    {"upper_arm_r", Chest, {0.22f, 0.17f, 0.0f}, {0.0f, 0.0f, 6.0f}},
    {"forearm_r", UpperArmR, {0.0f, -0.28f, 0.0f}, {-8.0f, 0.0f, 0.0f}},
    {"hand_r", ForearmR, {0.0f, -0.31f, 0.0f}, {0.0f, 0.0f, 0.0f}},
    {"thigh_l", Hips, {-0.10f, -0.04f, 0.0f}, {0.0f, 0.0f, 0.0f}},
    {"shin_l", ThighL, {0.0f, -0.43f, 0.0f}, {0.0f, 0.0f, 0.0f}},
    {"foot_l", ShinL, {0.0f, -0.43f, 0.0f}, {0.0f, 0.0f, 0.0f}},
    {"thigh_r", Hips, {0.10f, -0.04f, 0.0f}, {0.0f, 0.0f, 0.0f}},
    {"shin_r", ThighR, {0.0f, -0.43f, 0.0f}, {0.0f, 0.0f, 0.0f}},
    {"foot_r", ShinR, {0.0f, -0.43f, 0.0f}, {0.0f, 0.0f, 0.0f}},
}};

}  // namespace

const BoneLayout& LayoutOf(Bone bone) { return kSkeleton[Index(bone)]; }

std::string PathOf(Bone bone) {
    const BoneLayout& layout = LayoutOf(bone);
    if (bone == Body) return layout.name;
    return PathOf(layout.parent) + "/" + layout.name;
}

Bone Mirror(Bone bone) {
    constexpr std::pair<Bone, Bone> kTwins[] = {{UpperArmL, UpperArmR}, {ForearmL, ForearmR}, {HandL, HandR},
                                                {ThighL, ThighR},       {ShinL, ShinR},       {FootL, FootR}};
    for (const auto& [left, right] : kTwins) {
        if (bone == left) return right;
        if (bone == right) return left;
    }
    return bone;
}

bool IsPosed(Bone bone) { return bone != Head && bone != HandL && bone != HandR; }

}  // namespace content::humanoid
