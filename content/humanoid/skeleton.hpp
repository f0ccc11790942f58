#pragma once
// The humanoid's bones: names, parents and rest pose, shared by the rig that builds them and the
// clips that pose them. Below the kit object the hierarchy is
//
//   body                   root motion: the clips lift, drop and shift the whole figure here
//     hips                 the pelvis, 0.98 m up; a dive rolls the figure about this bone
//       spine
//         chest
//           neck
//             head         1.6 m up
//           upper_arm_l    and upper_arm_r, the same below it
//             forearm_l
//               hand_l     the palm: a held ball is put at this bone's origin
//       thigh_l            and thigh_r, the same below it
//         shin_l
//           foot_l         the ankle
//
// so the right hand's path from the kit object is "body/hips/spine/chest/upper_arm_r/forearm_r/hand_r".
// Rest pose: everything square to the body (facing +z, up +y) except the arms, which hang a little
// out from the shirt with the elbows slightly bent, and the head (see kHeadRoll).
#include <cstddef>
#include <string>

#include "engine/core/math.hpp"

namespace content::humanoid {

enum class Bone {
    Body,
    Hips,
    Spine,
    Chest,
    Neck,
    Head,
    UpperArmL,
    ForearmL,
    HandL,
    UpperArmR,
    ForearmR,
    HandR,
    ThighL,
    ShinL,
    FootL,
    ThighR,
    ShinR,
    FootR,
};
inline constexpr std::size_t kBoneCount = static_cast<std::size_t>(Bone::FootR) + 1;

// The game turns a player's head towards the ball and then fixes that bone's world roll at -90
// degrees, so the head bone rests rolled by that much and the parts drawn on it turn back.
inline constexpr float kHeadRoll = -90.0f;

struct BoneLayout {
    const char* name;
    Bone parent;            // the body bone's parent is the kit object, not a bone
    engine::Vec3 position;  // from the parent, metres
    engine::Vec3 rest;      // Euler degrees (z, then x, then y)
};

const BoneLayout& LayoutOf(Bone bone);
// The names from the kit object down to `bone`, joined by '/': "body/hips/spine".
std::string PathOf(Bone bone);
// Left for right and right for left; the middle of the body stays.
Bone Mirror(Bone bone);
// Whether the clips pose this bone: all but the head (the game aims it) and the hands (they move
// with the forearms).
bool IsPosed(Bone bone);

inline std::size_t Index(Bone bone) { return static_cast<std::size_t>(bone); }

}  // namespace content::humanoid
