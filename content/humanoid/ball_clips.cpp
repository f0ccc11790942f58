// On the ball: the pass, the shot, the turn and the sliding tackle. The game releases a pass at
// normalised 0.3 of "pase" and a shot just past 0.2 of "tiro", so the kicking foot (the right)
// meets the ball there, moving forward. A flat standing foot keeps its pitch the opposite of
// hips + thigh + shin.
#include "content/humanoid/clip_families.hpp"

namespace content::humanoid {

namespace {

using enum Bone;
using enum engine::WrapMode;

// clang-format off

// Side-foot pass: the right leg turned out draws back, swings through with the inside of the
// foot square to the ball at 0.23 s, and follows through low.
constexpr Key kPassKeys[] = {
    // bone     time    x    y    z
    {Hips,      0.10f,   0,   8,   0},
    {Hips,      0.23f,   3,  -6,   0},
    {Hips,      0.38f,   2, -10,   0},
    {Hips,      0.58f,   0,  -3,   0},
    {Spine,     0.10f,   4,   0,   0},
    {Spine,     0.23f,  10,   0,   0},
    {Spine,     0.38f,   8,   0,   0},
    {Spine,     0.58f,   4,   0,   0},
    {Chest,     0.10f,   0,  -6,   0},
    {Chest,     0.23f,   0,   4,   0},
    {Chest,     0.58f,   0,   0,   0},
    {Neck,      0.23f,  10,   0,   0},
    {Neck,      0.58f,   0,   0,   0},
    {UpperArmL, 0.10f, -15,   0, -30},
    {UpperArmL, 0.23f, -20,   0, -35},
    {UpperArmL, 0.38f, -10,   0, -30},
    {UpperArmL, 0.58f,   0,   0, -12},
    {ForearmL,  0.23f, -30,   0,   0},
    {UpperArmR, 0.10f,  20,   0,  25},
    {UpperArmR, 0.23f,  10,   0,  30},
    {UpperArmR, 0.38f,  -5,   0,  25},
    {UpperArmR, 0.58f,   0,   0,  10},
    {ForearmR,  0.23f, -25,   0,   0},
    {ThighL,    0.10f, -12,   0,   0},
    {ThighL,    0.23f, -14,   0,   0},
    {ThighL,    0.38f, -10,   0,   0},
    {ThighL,    0.58f,  -5,   0,   0},
    {ShinL,     0.10f,  22,   0,   0},
    {ShinL,     0.23f,  26,   0,   0},
    {ShinL,     0.38f,  20,   0,   0},
    {ShinL,     0.58f,  10,   0,   0},
    {FootL,     0.10f, -10,   0,   0},
    {FootL,     0.23f, -15,   0,   0},
    {FootL,     0.38f, -12,   0,   0},
    {FootL,     0.58f,  -5,   0,   0},
    {ThighR,    0.10f,  28,  10,   0},
    {ThighR,    0.23f, -22,  12,   0},
    {ThighR,    0.38f, -42,  10,   0},
    {ThighR,    0.58f, -12,   0,   0},
    {ShinR,     0.10f,  45,   0,   0},
    {ShinR,     0.23f,  18,   0,   0},
    {ShinR,     0.38f,  12,   0,   0},
    {ShinR,     0.58f,  20,   0,   0},
    {FootR,     0.10f, -33,  35,   0},
    {FootR,     0.23f,   4,  40,   0},
    {FootR,     0.38f,  10,  30,   0},
    {FootR,     0.58f,  -8,   0,   0},
};
constexpr Lift kPassLifts[] = {
    {0.10f, 0.0f, -0.02f,  0.0f},
    {0.23f, 0.0f, -0.03f,  0.0f},
    {0.38f, 0.0f, -0.025f, 0.0f},
    {0.58f, 0.0f, -0.01f,  0.0f},
};

// Shot: a quick, big backswing with the knee folded, the instep through the ball at 0.2 s with
// the arms thrown wide, a high follow-through that tips the body back, then the landing.
constexpr Key kShotKeys[] = {
    // bone     time    x    y    z
    {Hips,      0.10f,   0,  14,   0},
    {Hips,      0.20f,   2,  -4,   0},
    {Hips,      0.38f,  -8, -14,   0},
    {Hips,      0.62f,   0,  -4,   0},
    {Spine,     0.10f,  -6,   0,   0},
    {Spine,     0.20f,   6,   0,   0},
    {Spine,     0.38f,  -6,   0,   0},
    {Spine,     0.62f,   4,   0,   0},
    {Chest,     0.10f,  -4, -10,   0},
    {Chest,     0.20f,   4,   6,   0},
    {Chest,     0.38f,   0,   8,   0},
    {Chest,     0.62f,   0,   0,   0},
    {Neck,      0.20f,  12,   0,   0},
    {Neck,      0.62f,   0,   0,   0},
    {UpperArmL, 0.10f, -40,   0, -55},
    {UpperArmL, 0.20f, -30,   0, -60},
    {UpperArmL, 0.38f, -20,   0, -45},
    {UpperArmL, 0.62f,   0,   0, -15},
    {ForearmL,  0.20f, -30,   0,   0},
    {UpperArmR, 0.10f,  30,   0,  35},
    {UpperArmR, 0.20f,  10,   0,  40},
    {UpperArmR, 0.38f, -10,   0,  40},
    {UpperArmR, 0.62f,   0,   0,  12},
    {ForearmR,  0.20f, -25,   0,   0},
    {ThighL,    0.10f, -20,   0,   0},
    {ThighL,    0.20f, -14,   0,   0},
    {ThighL,    0.38f,  -4,   0,   0},
    {ThighL,    0.62f, -10,   0,   0},
    {ShinL,     0.10f,  26,   0,   0},
    {ShinL,     0.20f,  24,   0,   0},
    {ShinL,     0.38f,  12,   0,   0},
    {ShinL,     0.62f,  20,   0,   0},
    {FootL,     0.10f,  -6,   0,   0},
    {FootL,     0.20f, -12,   0,   0},
    {FootL,     0.38f,   0,   0,   0},
    {FootL,     0.62f, -10,   0,   0},
    {ThighR,    0.10f,  40,   0,   0},
    {ThighR,    0.20f, -35,   0,   0},
    {ThighR,    0.38f, -70,   0,   0},
    {ThighR,    0.62f, -25,   0,   0},
    {ShinR,     0.10f, 100,   0,   0},
    {ShinR,     0.20f,  50,   0,   0},
    {ShinR,     0.38f,   8,   0,   0},
    {ShinR,     0.62f,  35,   0,   0},
    {FootR,     0.10f,  35,   0,   0},
    {FootR,     0.20f,   0,   0,   0},
    {FootR,     0.38f,  30,   0,   0},
    {FootR,     0.62f,  -6,   0,   0},
};
constexpr Lift kShotLifts[] = {
    {0.10f, 0.0f, -0.02f, 0.0f},
    {0.20f, 0.0f, -0.03f, 0.0f},
    {0.38f, 0.0f, -0.01f, 0.0f},
    {0.62f, 0.0f, -0.03f, 0.0f},
};

// Turn on the spot: the game flips the player to face back the way he came when the clip ends,
// so the body swings round by half a turn over the clip, stepping round with both feet.
constexpr Key kTurnKeys[] = {
    // bone     time    x    y    z
    {Hips,      0.15f,   8,  50,   0},
    {Hips,      0.30f,  10, 110,   0},
    {Hips,      0.45f,   6, 160,   0},
    {Hips,      0.60f,   0, 180,   0},
    {Spine,     0.15f,   8,   0,   0},
    {Spine,     0.45f,   6,   0,   0},
    {Chest,     0.15f,   4,  20,   0},
    {Chest,     0.30f,   4,  15,   0},
    {Chest,     0.45f,   2,   5,   0},
    {UpperArmL, 0.15f, -15,   0, -30},
    {UpperArmL, 0.45f,  -5,   0, -25},
    {ForearmL,  0.15f, -40,   0,   0},
    {UpperArmR, 0.15f,   5,   0,  30},
    {UpperArmR, 0.45f,  -5,   0,  25},
    {ForearmR,  0.15f, -40,   0,   0},
    {ThighL,    0.15f,  -8,   0,   0},
    {ThighL,    0.30f, -30,   0,   0},
    {ThighL,    0.45f,  -8,   0,   0},
    {ShinL,     0.15f,  20,   0,   0},
    {ShinL,     0.30f,  50,   0,   0},
    {ShinL,     0.45f,  20,   0,   0},
    {FootL,     0.15f, -20,   0,   0},
    {FootL,     0.30f, -30,   0,   0},
    {FootL,     0.45f, -18,   0,   0},
    {ThighR,    0.12f, -28,   0,   0},
    {ThighR,    0.27f,  -5,   0,   0},
    {ThighR,    0.40f,   0,   0,   0},
    {ShinR,     0.12f,  50,   0,   0},
    {ShinR,     0.27f,  15,   0,   0},
    {ShinR,     0.40f,  10,   0,   0},
    {FootR,     0.12f, -30,   0,   0},
    {FootR,     0.27f, -18,   0,   0},
    {FootR,     0.40f, -18,   0,   0},
};
constexpr Lift kTurnLifts[] = {
    {0.15f, 0.0f, -0.03f, 0.0f},
    {0.30f, 0.0f, -0.04f, 0.0f},
    {0.45f, 0.0f, -0.02f, 0.0f},
};

// Sliding tackle: the body drops to the grass leaning back on the left hand, the right leg
// stretched out along the ground at the ball, the left knee up with its foot on the grass; then
// he gathers himself up.
constexpr Key kTackleKeys[] = {
    // bone     time    x    y    z
    {Hips,      0.12f, -15,   0,   0},
    {Hips,      0.20f, -35,   0,   5},
    {Hips,      0.30f, -45,   0,  10},
    {Hips,      0.60f, -40,   0,   8},
    {Hips,      0.75f, -15,   0,   0},
    {Hips,      0.90f,  10,   0,   0},
    {Spine,     0.12f,  -5,   0,   0},
    {Spine,     0.30f, -10,   0,   0},
    {Spine,     0.60f,  -8,   0,   0},
    {Spine,     0.90f,  10,   0,   0},
    {Chest,     0.30f,  -5,   0,   0},
    {Chest,     0.90f,   5,   0,   0},
    {Neck,      0.30f,  30,   0,   0},
    {Neck,      0.60f,  30,   0,   0},
    {Neck,      0.90f, -10,   0,   0},
    {UpperArmL, 0.12f,  20,   0, -20},
    {UpperArmL, 0.30f,  80,   0, -20},
    {UpperArmL, 0.60f,  80,   0, -20},
    {UpperArmL, 0.90f,  20,   0, -10},
    {ForearmL,  0.30f, -10,   0,   0},
    {UpperArmR, 0.12f, -30,   0,  20},
    {UpperArmR, 0.30f, -70,   0,  30},
    {UpperArmR, 0.60f, -60,   0,  30},
    {UpperArmR, 0.90f, -20,   0,  10},
    {ForearmR,  0.30f, -40,   0,   0},
    {ThighL,    0.12f, -40,   0,   0},
    {ThighL,    0.20f, -55,   0, -10},
    {ThighL,    0.30f, -65,   0, -10},
    {ThighL,    0.60f, -65,   0, -10},
    {ThighL,    0.75f, -70,   0,  -5},
    {ThighL,    0.90f, -30,   0,  -5},
    {ShinL,     0.12f,  80,   0,   0},
    {ShinL,     0.20f,  85,   0,   0},
    {ShinL,     0.30f,  85,   0,   0},
    {ShinL,     0.60f,  85,   0,   0},
    {ShinL,     0.75f,  95,   0,   0},
    {ShinL,     0.90f,  50,   0,   0},
    {FootL,     0.12f, -15,   0,   0},
    {FootL,     0.20f,   5,   0,   0},
    {FootL,     0.30f,  20,   0,   0},
    {FootL,     0.60f,  20,   0,   0},
    {FootL,     0.75f, -10,   0,   0},
    {FootL,     0.90f, -30,   0,   0},
    {ThighR,    0.12f, -40,   0,   0},
    {ThighR,    0.20f, -45,   0,   0},
    {ThighR,    0.30f, -45,   0,   0},
    {ThighR,    0.60f, -45,   0,   0},
    {ThighR,    0.75f, -60,   0,   0},
    {ThighR,    0.90f, -30,   0,   0},
    {ShinR,     0.12f,  30,   0,   0},
    {ShinR,     0.20f,  10,   0,   0},
    {ShinR,     0.30f,   5,   0,   0},
    {ShinR,     0.60f,   5,   0,   0},
    {ShinR,     0.75f,  60,   0,   0},
    {ShinR,     0.90f,  55,   0,   0},
    {FootR,     0.12f,   0,   0,   0},
    {FootR,     0.30f, -10,   0,   0},
    {FootR,     0.60f, -10,   0,   0},
    {FootR,     0.75f,  15,   0,   0},
    {FootR,     0.90f, -35,   0,   0},
};
constexpr Lift kTackleLifts[] = {
    {0.12f, 0.0f, -0.15f, 0.0f},
    {0.20f, 0.0f, -0.40f, 0.0f},
    {0.30f, 0.0f, -0.58f, 0.0f},
    {0.60f, 0.0f, -0.57f, 0.0f},
    {0.75f, 0.0f, -0.34f, 0.0f},
    {0.83f, 0.0f, -0.16f, 0.0f},
    {0.90f, 0.0f, -0.08f, 0.0f},
};

// clang-format on

constexpr ClipTable kPass{
    .name = "pase", .length = 0.8f, .wrap = Once, .keys = kPassKeys, .lifts = kPassLifts, .endsAtRest = true};
constexpr ClipTable kShot{
    .name = "tiro", .length = 1.0f, .wrap = Once, .keys = kShotKeys, .lifts = kShotLifts, .endsAtRest = true};
// The hips keep their half turn at the end; everything else comes back to rest.
constexpr ClipTable kTurn{.name = "cambio_sentido",
                          .length = 0.6f,
                          .wrap = Once,
                          .keys = kTurnKeys,
                          .lifts = kTurnLifts,
                          .endsAtRest = true};
constexpr ClipTable kTackle{
    .name = "entrada", .length = 0.9f, .wrap = Once, .keys = kTackleKeys, .lifts = kTackleLifts};

constexpr const ClipTable* kTables[] = {&kPass, &kShot, &kTurn, &kTackle};

}  // namespace

Tables BallTables() { return kTables; }

}  // namespace content::humanoid
