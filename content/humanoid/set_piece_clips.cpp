// Restarts. The game holds the thrower 0.1 s into "saque_banda" while he aims and lets the ball
// go at normalised 0.5; a corner or goal kick walks back with "pasos_atras", then strikes the
// ball at normalised 0.5 of "saque_esquina".
#include "content/humanoid/clip_families.hpp"

namespace content::humanoid {

namespace {

using enum Bone;
using enum engine::WrapMode;

// clang-format off

// Throw-in, both sides alike: the ball held above and a little behind the head (held still
// through 0.2 s, so the aiming pose is the same wherever in that stretch the game holds it),
// taken back behind the head with the back arched, thrown over the top, followed through.
constexpr Key kThrowInKeys[] = {
    // bone     time    x    y    z
    {Spine,     0.00f,  -4,   0,   0},
    {Spine,     0.20f,  -4,   0,   0},
    {Spine,     0.55f, -12,   0,   0},
    {Spine,     0.75f,   6,   0,   0},
    {Spine,     0.95f,  14,   0,   0},
    {Chest,     0.00f,  -3,   0,   0},
    {Chest,     0.20f,  -3,   0,   0},
    {Chest,     0.55f, -10,   0,   0},
    {Chest,     0.75f,   6,   0,   0},
    {Chest,     0.95f,  10,   0,   0},
    {UpperArmL, 0.00f,-165,   0,  14},
    {UpperArmL, 0.20f,-165,   0,  14},
    {UpperArmL, 0.55f,-160,   0,  12},
    {UpperArmL, 0.75f,-150,   0,  10},
    {UpperArmL, 0.95f, -95,   0,   8},
    {ForearmL,  0.00f, -40,   0,   0},
    {ForearmL,  0.20f, -40,   0,   0},
    {ForearmL,  0.55f,-100,   0,   0},
    {ForearmL,  0.75f, -15,   0,   0},
    {ForearmL,  0.95f, -10,   0,   0},
    {ThighL,    0.00f,  -4,   0,   0},
    {ThighL,    0.55f, -14,   0,   0},
    {ThighL,    0.75f,  -2,   0,   0},
    {ThighL,    0.95f,  -6,   0,   0},
    {ShinL,     0.00f,   8,   0,   0},
    {ShinL,     0.55f,  26,   0,   0},
    {ShinL,     0.75f,   4,   0,   0},
    {ShinL,     0.95f,  12,   0,   0},
    {FootL,     0.00f,  -4,   0,   0},
    {FootL,     0.55f, -12,   0,   0},
    {FootL,     0.75f,  -2,   0,   0},
    {FootL,     0.95f,  -6,   0,   0},
};
constexpr Lift kThrowInLifts[] = {
    {0.00f, 0.0f, -0.01f, 0.0f},
    {0.55f, 0.0f, -0.04f, 0.0f},
    {0.75f, 0.0f,  0.0f,  0.0f},
    {0.95f, 0.0f, -0.02f, 0.0f},
};

// Walking backwards, two slow steps: a foot reaches back, takes the weight, and the other passes.
constexpr Key kWalkBackKeys[] = {
    // bone     time    x    y    z
    {Hips,      0.00f,   2,   0,   0},
    {Spine,     0.00f,   2,   0,   0},
    {UpperArmL, 0.00f, -10,   0,  -8},
    {UpperArmL, 0.50f,  10,   0,  -8},
    {UpperArmL, 1.00f, -10,   0,  -8},
    {ForearmL,  0.00f, -15,   0,   0},
    {ForearmL,  0.50f, -12,   0,   0},
    {ForearmL,  1.00f, -15,   0,   0},
    {ThighL,    0.00f,  15,   0,   0},
    {ThighL,    0.25f,   0,   0,   0},
    {ThighL,    0.50f, -12,   0,   0},
    {ThighL,    0.75f,   3,   0,   0},
    {ThighL,    1.00f,  15,   0,   0},
    {ShinL,     0.00f,  10,   0,   0},
    {ShinL,     0.25f,  15,   0,   0},
    {ShinL,     0.50f,   5,   0,   0},
    {ShinL,     0.75f,  40,   0,   0},
    {ShinL,     1.00f,  10,   0,   0},
    {FootL,     0.00f, -17,   0,   0},
    {FootL,     0.25f, -17,   0,   0},
    {FootL,     0.50f,  -5,   0,   0},
    {FootL,     0.75f, -25,   0,   0},
    {FootL,     1.00f, -17,   0,   0},
};
constexpr Lift kWalkBackLifts[] = {
    {0.00f, 0.0f, -0.02f, 0.0f},
    {0.25f, 0.0f,  0.0f,  0.0f},
    {0.50f, 0.0f, -0.02f, 0.0f},
    {0.75f, 0.0f,  0.0f,  0.0f},
    {1.00f, 0.0f, -0.02f, 0.0f},
};

// The kick after the walk back: a step in on the left foot, the right leg drawn back, the strike
// at 0.49 s with the arms wide, a high follow-through, back to a stand.
constexpr Key kSetKickKeys[] = {
    // bone     time    x    y    z
    {Hips,      0.12f,   4,   0,   0},
    {Hips,      0.28f,   4,   6,   0},
    {Hips,      0.38f,   2,  12,   0},
    {Hips,      0.49f,   2,  -4,   0},
    {Hips,      0.65f,  -6, -10,   0},
    {Hips,      0.82f,   0,  -4,   0},
    {Spine,     0.12f,   8,   0,   0},
    {Spine,     0.38f,  -4,   0,   0},
    {Spine,     0.49f,   6,   0,   0},
    {Spine,     0.65f,  -4,   0,   0},
    {Spine,     0.82f,   4,   0,   0},
    {Chest,     0.38f,  -4, -10,   0},
    {Chest,     0.49f,   4,   6,   0},
    {Chest,     0.65f,   0,   8,   0},
    {Chest,     0.82f,   0,   0,   0},
    {Neck,      0.49f,  12,   0,   0},
    {Neck,      0.82f,   0,   0,   0},
    {UpperArmL, 0.12f,  20,   0, -10},
    {UpperArmL, 0.28f, -10,   0, -35},
    {UpperArmL, 0.38f, -35,   0, -55},
    {UpperArmL, 0.49f, -30,   0, -60},
    {UpperArmL, 0.65f, -15,   0, -40},
    {UpperArmL, 0.82f,   0,   0, -15},
    {UpperArmR, 0.12f, -20,   0,  10},
    {UpperArmR, 0.28f,  15,   0,  25},
    {UpperArmR, 0.38f,  35,   0,  35},
    {UpperArmR, 0.49f,  10,   0,  40},
    {UpperArmR, 0.65f,  -5,   0,  35},
    {UpperArmR, 0.82f,   0,   0,  12},
    {ThighL,    0.12f, -25,   0,   0},
    {ThighL,    0.28f, -18,   0,   0},
    {ThighL,    0.38f, -16,   0,   0},
    {ThighL,    0.49f, -12,   0,   0},
    {ThighL,    0.65f,  -4,   0,   0},
    {ThighL,    0.82f,  -8,   0,   0},
    {ShinL,     0.12f,  30,   0,   0},
    {ShinL,     0.28f,  18,   0,   0},
    {ShinL,     0.38f,  24,   0,   0},
    {ShinL,     0.49f,  22,   0,   0},
    {ShinL,     0.65f,  10,   0,   0},
    {ShinL,     0.82f,  16,   0,   0},
    {FootL,     0.12f,  -9,   0,   0},
    {FootL,     0.28f,  -4,   0,   0},
    {FootL,     0.38f, -10,   0,   0},
    {FootL,     0.49f, -12,   0,   0},
    {FootL,     0.65f,   0,   0,   0},
    {FootL,     0.82f,  -8,   0,   0},
    {ThighR,    0.12f,  15,   0,   0},
    {ThighR,    0.28f,  30,   0,   0},
    {ThighR,    0.38f,  40,   0,   0},
    {ThighR,    0.49f, -35,   0,   0},
    {ThighR,    0.65f, -70,   0,   0},
    {ThighR,    0.82f, -20,   0,   0},
    {ShinR,     0.12f,  35,   0,   0},
    {ShinR,     0.28f,  80,   0,   0},
    {ShinR,     0.38f, 105,   0,   0},
    {ShinR,     0.49f,  50,   0,   0},
    {ShinR,     0.65f,   8,   0,   0},
    {ShinR,     0.82f,  30,   0,   0},
    {FootR,     0.12f, -10,   0,   0},
    {FootR,     0.28f,  20,   0,   0},
    {FootR,     0.38f,  30,   0,   0},
    {FootR,     0.49f,   0,   0,   0},
    {FootR,     0.65f,  30,   0,   0},
    {FootR,     0.82f, -10,   0,   0},
};
constexpr Lift kSetKickLifts[] = {
    {0.12f, 0.0f, -0.03f, 0.0f},
    {0.28f, 0.0f, -0.02f, 0.0f},
    {0.49f, 0.0f, -0.03f, 0.0f},
    {0.82f, 0.0f, -0.02f, 0.0f},
};

// clang-format on

constexpr ClipTable kThrowIn{.name = "saque_banda",
                             .length = 1.5f,
                             .wrap = Once,
                             .keys = kThrowInKeys,
                             .lifts = kThrowInLifts,
                             .right = RightLimbs::Mirrored,
                             .endsAtRest = true};
constexpr ClipTable kWalkBack{.name = "pasos_atras",
                              .length = 1.0f,
                              .wrap = Once,
                              .keys = kWalkBackKeys,
                              .lifts = kWalkBackLifts,
                              .right = RightLimbs::Striding};
constexpr ClipTable kSetKick{.name = "saque_esquina",
                             .length = 1.0f,
                             .wrap = Once,
                             .keys = kSetKickKeys,
                             .lifts = kSetKickLifts,
                             .endsAtRest = true,
                             .from = &kWalkBack};

constexpr const ClipTable* kTables[] = {&kThrowIn, &kWalkBack, &kSetKick};

}  // namespace

Tables SetPieceTables() { return kTables; }

}  // namespace content::humanoid
