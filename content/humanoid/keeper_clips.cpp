// The keeper with the ball: on guard, the low save, picking the ball up, the overarm throw. The
// game keeps the ball in his right hand through the save, the lift and the throw until normalised
// 0.65 of "portero_saque_mano_alto", so that hand carries it.
#include "content/humanoid/clip_families.hpp"

namespace content::humanoid {

namespace {

using enum Bone;
using enum engine::WrapMode;

// clang-format off

// On guard, both sides alike: knees bent and apart, the weight forward, the hands out and ready.
constexpr Key kGuardKeys[] = {
    // bone     time    x    y    z
    {Hips,      0.0f,   15,   0,   0},
    {Hips,      0.6f,   16,   0,   0},
    {Hips,      1.2f,   15,   0,   0},
    {Spine,     0.0f,   10,   0,   0},
    {Spine,     0.6f,    8,   0,   0},
    {Spine,     1.2f,   10,   0,   0},
    {Chest,     0.0f,    5,   0,   0},
    {Neck,      0.0f,  -28,   0,   0},
    {Neck,      0.6f,  -26,   0,   0},
    {Neck,      1.2f,  -28,   0,   0},
    {UpperArmL, 0.0f,  -30,   0, -35},
    {UpperArmL, 0.6f,  -34,   0, -38},
    {UpperArmL, 1.2f,  -30,   0, -35},
    {ForearmL,  0.0f,  -50,   0,   0},
    {ForearmL,  0.6f,  -55,   0,   0},
    {ForearmL,  1.2f,  -50,   0,   0},
    {ThighL,    0.0f,  -35,   0, -10},
    {ThighL,    0.6f,  -37,   0, -10},
    {ThighL,    1.2f,  -35,   0, -10},
    {ShinL,     0.0f,   45,   0,   0},
    {ShinL,     0.6f,   48,   0,   0},
    {ShinL,     1.2f,   45,   0,   0},
    {FootL,     0.0f,  -25,   0,  10},
    {FootL,     0.6f,  -27,   0,  10},
    {FootL,     1.2f,  -25,   0,  10},
};
constexpr Lift kGuardLifts[] = {
    {0.0f, 0.0f, -0.07f,  0.0f},
    {0.6f, 0.0f, -0.085f, 0.0f},
    {1.2f, 0.0f, -0.07f,  0.0f},
};

// The low save, both sides alike: down into a squat with the hands on the grass in front of the
// feet, then the ball scooped up into the chest.
constexpr Key kSaveKeys[] = {
    // bone     time    x    y    z
    {Hips,      0.15f,  35,   0,   0},
    {Hips,      0.40f,  35,   0,   0},
    {Hips,      0.80f,  25,   0,   0},
    {Spine,     0.15f,  20,   0,   0},
    {Spine,     0.40f,  10,   0,   0},
    {Spine,     0.80f,   5,   0,   0},
    {Chest,     0.15f,  10,   0,   0},
    {Chest,     0.40f,   0,   0,   0},
    {Neck,      0.15f, -20,   0,   0},
    {UpperArmL, 0.15f, -70,   0,   8},
    {UpperArmL, 0.40f, -40,   0,  12},
    {UpperArmL, 0.80f, -35,   0,  14},
    {ForearmL,  0.15f, -10,   0,   0},
    {ForearmL,  0.40f,-100,   0,   0},
    {ForearmL,  0.80f,-105,   0,   0},
    {ThighL,    0.15f, -95,   0, -12},
    {ThighL,    0.40f, -95,   0, -12},
    {ThighL,    0.80f, -85,   0, -10},
    {ShinL,     0.15f, 123,   0,   0},
    {ShinL,     0.40f, 123,   0,   0},
    {ShinL,     0.80f, 110,   0,   0},
    {FootL,     0.15f, -63,   0,  12},
    {FootL,     0.40f, -63,   0,  12},
    {FootL,     0.80f, -50,   0,  10},
};
constexpr Lift kSaveLifts[] = {
    {0.07f, 0.0f, -0.12f, 0.0f},
    {0.15f, 0.0f, -0.45f, 0.0f},
    {0.40f, 0.0f, -0.45f, 0.0f},
    {0.80f, 0.0f, -0.37f, 0.0f},
};

// Up from the save to standing, both sides alike, the ball held at the chest.
constexpr Key kLiftKeys[] = {
    // bone     time    x    y    z
    {Hips,      0.30f,  20,   0,   0},
    {Hips,      0.60f,   5,   0,   0},
    {Spine,     0.30f,   6,   0,   0},
    {Spine,     0.60f,   3,   0,   0},
    {Chest,     0.60f,   0,   0,   0},
    {Neck,      0.60f,   0,   0,   0},
    {UpperArmL, 0.30f, -30,   0,  14},
    {UpperArmL, 0.60f, -20,   0,  14},
    {ForearmL,  0.30f, -95,   0,   0},
    {ForearmL,  0.60f, -90,   0,   0},
    {ThighL,    0.30f, -50,   0,  -8},
    {ThighL,    0.60f,  -8,   0,  -4},
    {ShinL,     0.30f,  70,   0,   0},
    {ShinL,     0.60f,  14,   0,   0},
    {FootL,     0.30f, -40,   0,   8},
    {FootL,     0.60f, -11,   0,   4},
};
constexpr Lift kLiftLifts[] = {
    {0.30f, 0.0f, -0.18f, 0.0f},
    {0.60f, 0.0f, -0.02f, 0.0f},
};

// Overarm throw: a step onto the left foot with the left arm pointing the way, the straight
// right arm swung back, up over the shoulder and through; the ball leaves it at 0.65 s, with the
// arm up in front, and the body follows it over.
constexpr Key kHandThrowKeys[] = {
    // bone     time    x    y    z
    {Hips,      0.30f,   0,  10,   0},
    {Hips,      0.65f,   4,  -6,   0},
    {Hips,      0.80f,   6, -10,   0},
    {Spine,     0.30f,  -5,  10,   0},
    {Spine,     0.65f,   8,  -5,   0},
    {Spine,     0.80f,  10,  -5,   0},
    {Chest,     0.30f,   0,  20,   0},
    {Chest,     0.45f,  -5,  15,   0},
    {Chest,     0.58f,   0,   0,   0},
    {Chest,     0.65f,   8, -10,   0},
    {Chest,     0.80f,  12, -15,   0},
    {UpperArmR, 0.30f,  60,   0,  10},
    {UpperArmR, 0.45f, 130,   0,  10},
    {UpperArmR, 0.58f,-160,   0,   8},
    {UpperArmR, 0.65f,-130,   0,   5},
    {UpperArmR, 0.80f, -80,   0,   5},
    {ForearmR,  0.30f, -10,   0,   0},
    {ForearmR,  0.65f,  -5,   0,   0},
    {UpperArmL, 0.30f, -90,   0, -10},
    {UpperArmL, 0.65f, -30,   0, -20},
    {UpperArmL, 0.80f,  10,   0, -15},
    {ForearmL,  0.30f, -15,   0,   0},
    {ThighL,    0.30f, -25,   0,   0},
    {ThighL,    0.80f, -15,   0,   0},
    {ShinL,     0.30f,  10,   0,   0},
    {ShinL,     0.80f,  20,   0,   0},
    {FootL,     0.30f,  15,   0,   0},
    {FootL,     0.80f,  -5,   0,   0},
    {ThighR,    0.30f,  15,   0,   0},
    {ThighR,    0.80f,  -5,   0,   0},
    {ShinR,     0.30f,  15,   0,   0},
    {ShinR,     0.80f,  30,   0,   0},
    {FootR,     0.30f, -30,   0,   0},
    {FootR,     0.80f, -25,   0,   0},
};
constexpr Lift kHandThrowLifts[] = {
    {0.30f, 0.0f, -0.03f, 0.0f},
    {0.65f, 0.0f, -0.01f, 0.0f},
    {0.80f, 0.0f, -0.03f, 0.0f},
};

// clang-format on

constexpr ClipTable kGuard{.name = "portero_guardia_reposo",
                           .length = 1.2f,
                           .wrap = Loop,
                           .keys = kGuardKeys,
                           .lifts = kGuardLifts,
                           .right = RightLimbs::Mirrored};
constexpr ClipTable kSave{.name = "portero_parada_frontal_rasa",
                          .length = 0.8f,
                          .wrap = Once,
                          .keys = kSaveKeys,
                          .lifts = kSaveLifts,
                          .right = RightLimbs::Mirrored};
constexpr ClipTable kLift{.name = "portero_levanta_balon",
                          .length = 0.6f,
                          .wrap = Once,
                          .keys = kLiftKeys,
                          .lifts = kLiftLifts,
                          .right = RightLimbs::Mirrored,
                          .from = &kSave};
constexpr ClipTable kHandThrow{.name = "portero_saque_mano_alto",
                               .length = 1.0f,
                               .wrap = Once,
                               .keys = kHandThrowKeys,
                               .lifts = kHandThrowLifts,
                               .endsAtRest = true,
                               .from = &kLift};

constexpr const ClipTable* kTables[] = {&kGuard, &kSave, &kLift, &kHandThrow};

}  // namespace

Tables KeeperTables() { return kTables; }

}  // namespace content::humanoid
