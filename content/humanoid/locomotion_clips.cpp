// Standing and running. The runs are one cycle of two steps: the tables key the left limbs and
// the right ones follow half a cycle later, so the legs and arms always swing in opposition.
#include "content/humanoid/clip_families.hpp"

namespace content::humanoid {

namespace {

using enum Bone;
using enum engine::WrapMode;

// clang-format off

// Relaxed stance: breathing in the chest, a slow sway of the weight from foot to foot.
constexpr Key kIdleKeys[] = {
    // bone     time    x    y    z
    {Hips,      0.0f,   0,   0,   0},
    {Hips,      0.8f,   0,   0,   1},
    {Hips,      1.6f,   0,   0,   0},
    {Spine,     0.0f,   2,   0,   0},
    {Spine,     0.8f,   1,   0,  -1},
    {Spine,     1.6f,   2,   0,   0},
    {Chest,     0.0f,   0,   0,   0},
    {Chest,     0.8f,  -2,   0,   0},
    {Chest,     1.6f,   0,   0,   0},
    {Neck,      0.0f,  -2,   0,   0},
    {Neck,      0.8f,   0,   0,   0},
    {Neck,      1.6f,  -2,   0,   0},
    {UpperArmL, 0.0f,   2,   0,  -7},
    {UpperArmL, 0.8f,  -2,   0,  -9},
    {UpperArmL, 1.6f,   2,   0,  -7},
    {ForearmL,  0.0f, -12,   0,   0},
    {ForearmL,  0.8f, -16,   0,   0},
    {ForearmL,  1.6f, -12,   0,   0},
    {UpperArmR, 0.0f,  -1,   0,   7},
    {UpperArmR, 0.8f,   2,   0,   9},
    {UpperArmR, 1.6f,  -1,   0,   7},
    {ForearmR,  0.0f, -14,   0,   0},
    {ForearmR,  0.8f, -10,   0,   0},
    {ForearmR,  1.6f, -14,   0,   0},
    {ThighL,    0.0f,  -3,   0,  -3},
    {ThighL,    0.8f,  -5,   0,  -3},
    {ThighL,    1.6f,  -3,   0,  -3},
    {ShinL,     0.0f,   6,   0,   0},
    {ShinL,     0.8f,  10,   0,   0},
    {ShinL,     1.6f,   6,   0,   0},
    {FootL,     0.0f,  -3,   0,   3},
    {FootL,     0.8f,  -5,   0,   3},
    {FootL,     1.6f,  -3,   0,   3},
    {ThighR,    0.0f,  -3,   0,   3},
    {ThighR,    0.8f,  -4,   0,   3},
    {ThighR,    1.6f,  -3,   0,   3},
    {ShinR,     0.0f,   6,   0,   0},
    {ShinR,     0.8f,   8,   0,   0},
    {ShinR,     1.6f,   6,   0,   0},
    {FootR,     0.0f,  -3,   0,  -3},
    {FootR,     0.8f,  -4,   0,  -3},
    {FootR,     1.6f,  -3,   0,  -3},
};
constexpr Lift kIdleLifts[] = {
    {0.0f,  0.0f,   -0.005f, 0.0f},
    {0.8f,  0.012f, -0.012f, 0.0f},
    {1.6f,  0.0f,   -0.005f, 0.0f},
};

// The run. Left foot lands in front at 0, takes the weight at 0.12, pushes off at 0.25; then it
// trails, folds up under the hips and reaches forward again. The pelvis twists with the legs and
// the chest against them; the body is lowest as a foot takes the weight and highest in flight.
constexpr Key kRunKeys[] = {
    // bone     time    x    y    z
    {Hips,      0.00f,   6,   8,   0},
    {Hips,      0.35f,   6,  -8,   0},
    {Hips,      0.70f,   6,   8,   0},
    {Spine,     0.00f,   8,  -4,   0},
    {Spine,     0.35f,   8,   4,   0},
    {Spine,     0.70f,   8,  -4,   0},
    {Chest,     0.00f,   4,  -6,   0},
    {Chest,     0.35f,   4,   6,   0},
    {Chest,     0.70f,   4,  -6,   0},
    {Neck,      0.00f, -14,   0,   0},
    {UpperArmL, 0.00f,  35,   0, -10},
    {UpperArmL, 0.35f, -45,   0, -10},
    {UpperArmL, 0.70f,  35,   0, -10},
    {ForearmL,  0.00f, -70,   0,   0},
    {ForearmL,  0.35f,-100,   0,   0},
    {ForearmL,  0.70f, -70,   0,   0},
    {ThighL,    0.00f, -38,   0,   0},
    {ThighL,    0.12f, -10,   0,   0},
    {ThighL,    0.25f,  25,   0,   0},
    {ThighL,    0.35f,  20,   0,   0},
    {ThighL,    0.47f, -30,   0,   0},
    {ThighL,    0.58f, -50,   0,   0},
    {ThighL,    0.70f, -38,   0,   0},
    {ShinL,     0.00f,  12,   0,   0},
    {ShinL,     0.12f,  35,   0,   0},
    {ShinL,     0.25f,  20,   0,   0},
    {ShinL,     0.35f,  70,   0,   0},
    {ShinL,     0.47f, 105,   0,   0},
    {ShinL,     0.58f,  70,   0,   0},
    {ShinL,     0.70f,  12,   0,   0},
    {FootL,     0.00f,  10,   0,   0},
    {FootL,     0.12f, -31,   0,   0},
    {FootL,     0.25f,   9,   0,   0},
    {FootL,     0.35f, -36,   0,   0},
    {FootL,     0.47f, -41,   0,   0},
    {FootL,     0.58f, -16,   0,   0},
    {FootL,     0.70f,  10,   0,   0},
};
constexpr Lift kRunLifts[] = {
    // time    x        y       z
    {0.00f,  0.0f,   -0.05f, 0.0f},
    {0.12f, -0.015f, -0.06f, 0.0f},
    {0.28f,  0.0f,    0.02f, 0.0f},
    {0.35f,  0.0f,   -0.05f, 0.0f},
    {0.47f,  0.015f, -0.06f, 0.0f},
    {0.63f,  0.0f,    0.02f, 0.0f},
    {0.70f,  0.0f,   -0.05f, 0.0f},
};

// Running with the ball: shorter, quicker-looking strides, more upright, arms wider for balance.
constexpr Key kBallRunKeys[] = {
    // bone     time    x    y    z
    {Hips,      0.00f,   4,   6,   0},
    {Hips,      0.35f,   4,  -6,   0},
    {Hips,      0.70f,   4,   6,   0},
    {Spine,     0.00f,   5,  -3,   0},
    {Spine,     0.35f,   5,   3,   0},
    {Spine,     0.70f,   5,  -3,   0},
    {Chest,     0.00f,   3,  -5,   0},
    {Chest,     0.35f,   3,   5,   0},
    {Chest,     0.70f,   3,  -5,   0},
    {Neck,      0.00f,  -6,   0,   0},
    {UpperArmL, 0.00f,  25,   0, -16},
    {UpperArmL, 0.35f, -32,   0, -16},
    {UpperArmL, 0.70f,  25,   0, -16},
    {ForearmL,  0.00f, -65,   0,   0},
    {ForearmL,  0.35f, -90,   0,   0},
    {ForearmL,  0.70f, -65,   0,   0},
    {ThighL,    0.00f, -28,   0,   0},
    {ThighL,    0.12f,  -6,   0,   0},
    {ThighL,    0.25f,  18,   0,   0},
    {ThighL,    0.35f,  15,   0,   0},
    {ThighL,    0.47f, -22,   0,   0},
    {ThighL,    0.58f, -38,   0,   0},
    {ThighL,    0.70f, -28,   0,   0},
    {ShinL,     0.00f,  10,   0,   0},
    {ShinL,     0.12f,  30,   0,   0},
    {ShinL,     0.25f,  18,   0,   0},
    {ShinL,     0.35f,  55,   0,   0},
    {ShinL,     0.47f,  85,   0,   0},
    {ShinL,     0.58f,  55,   0,   0},
    {ShinL,     0.70f,  10,   0,   0},
    {FootL,     0.00f,   4,   0,   0},
    {FootL,     0.12f, -28,   0,   0},
    {FootL,     0.25f,  10,   0,   0},
    {FootL,     0.35f, -24,   0,   0},
    {FootL,     0.47f, -32,   0,   0},
    {FootL,     0.58f, -11,   0,   0},
    {FootL,     0.70f,   4,   0,   0},
};
constexpr Lift kBallRunLifts[] = {
    // time    x        y       z
    {0.00f,  0.0f,   -0.04f, 0.0f},
    {0.12f, -0.012f, -0.05f, 0.0f},
    {0.28f,  0.0f,    0.01f, 0.0f},
    {0.35f,  0.0f,   -0.04f, 0.0f},
    {0.47f,  0.012f, -0.05f, 0.0f},
    {0.63f,  0.0f,    0.01f, 0.0f},
    {0.70f,  0.0f,   -0.04f, 0.0f},
};

// The first stride from a stand: lean in, drive the left knee, push off the right foot; the clip
// ends in the first pose of the run it hands over to.
constexpr Key kPushOffKeys[] = {
    // bone     time    x    y    z
    {Hips,      0.15f,  10,   0,   0},
    {Spine,     0.15f,  12,   0,   0},
    {Chest,     0.15f,   5,   0,   0},
    {Neck,      0.15f, -15,   0,   0},
    {UpperArmL, 0.15f,  30,   0, -10},
    {ForearmL,  0.15f, -80,   0,   0},
    {UpperArmR, 0.15f, -35,   0,  10},
    {ForearmR,  0.15f, -85,   0,   0},
    {ThighL,    0.15f, -35,   0,   0},
    {ShinL,     0.15f,  60,   0,   0},
    {FootL,     0.15f, -20,   0,   0},
    {ThighR,    0.15f,  18,   0,   0},
    {ShinR,     0.15f,  25,   0,   0},
    {FootR,     0.15f,   0,   0,   0},
};
constexpr Lift kPushOffLifts[] = {
    {0.15f, 0.0f, -0.03f, 0.0f},
};

// Backpedalling, two quick steps: a foot reaches back, takes the weight and pushes the body away.
constexpr Key kBackpedalKeys[] = {
    // bone     time    x    y    z
    {Hips,      0.00f,   8,   0,   0},
    {Spine,     0.00f,   4,   0,   0},
    {Neck,      0.00f, -10,   0,   0},
    {UpperArmL, 0.00f, -15,   0, -12},
    {UpperArmL, 0.30f,  15,   0, -12},
    {UpperArmL, 0.60f, -15,   0, -12},
    {ForearmL,  0.00f, -55,   0,   0},
    {ForearmL,  0.30f, -45,   0,   0},
    {ForearmL,  0.60f, -55,   0,   0},
    {ThighL,    0.00f,  20,   0,   0},
    {ThighL,    0.15f,   0,   0,   0},
    {ThighL,    0.30f, -15,   0,   0},
    {ThighL,    0.45f,   5,   0,   0},
    {ThighL,    0.60f,  20,   0,   0},
    {ShinL,     0.00f,  20,   0,   0},
    {ShinL,     0.15f,  30,   0,   0},
    {ShinL,     0.30f,  15,   0,   0},
    {ShinL,     0.45f,  60,   0,   0},
    {ShinL,     0.60f,  20,   0,   0},
    {FootL,     0.00f, -33,   0,   0},
    {FootL,     0.15f, -38,   0,   0},
    {FootL,     0.30f, -23,   0,   0},
    {FootL,     0.45f, -43,   0,   0},
    {FootL,     0.60f, -33,   0,   0},
};
constexpr Lift kBackpedalLifts[] = {
    {0.00f, 0.0f, -0.03f, 0.0f},
    {0.15f, 0.0f, -0.06f, 0.0f},
    {0.30f, 0.0f, -0.03f, 0.0f},
    {0.45f, 0.0f, -0.06f, 0.0f},
    {0.60f, 0.0f, -0.03f, 0.0f},
};

// clang-format on

constexpr ClipTable kIdle{
    .name = "reposo", .length = 1.6f, .wrap = Loop, .keys = kIdleKeys, .lifts = kIdleLifts};
constexpr ClipTable kRun{.name = "corriendo",
                         .length = 0.7f,
                         .wrap = Loop,
                         .keys = kRunKeys,
                         .lifts = kRunLifts,
                         .right = RightLimbs::Striding};
constexpr ClipTable kBallRun{.name = "correr_balon",
                             .length = 0.7f,
                             .wrap = Loop,
                             .keys = kBallRunKeys,
                             .lifts = kBallRunLifts,
                             .right = RightLimbs::Striding};
constexpr ClipTable kStart{.name = "arranque",
                           .length = 0.35f,
                           .wrap = Once,
                           .keys = kPushOffKeys,
                           .lifts = kPushOffLifts,
                           .into = &kRun};
constexpr ClipTable kBallStart{.name = "arranque_balon",
                               .length = 0.35f,
                               .wrap = Once,
                               .keys = kPushOffKeys,
                               .lifts = kPushOffLifts,
                               .into = &kBallRun};
constexpr ClipTable kBackpedal{.name = "retroceder_bucle",
                               .length = 0.6f,
                               .wrap = Once,
                               .keys = kBackpedalKeys,
                               .lifts = kBackpedalLifts,
                               .right = RightLimbs::Striding};

constexpr const ClipTable* kTables[] = {&kIdle, &kRun, &kBallRun, &kStart, &kBallStart, &kBackpedal};

}  // namespace

Tables LocomotionTables() { return kTables; }

}  // namespace content::humanoid
