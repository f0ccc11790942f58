// The keeper's dives to his left (-x); the dives to his right are their mirror images. The whole
// figure rolls onto its side about the hips, reaching along the ground or through the air with
// both arms stretched past the head. The game slides him sideways until normalised 0.45 and lays
// his capsule on its side, so by then he is flat out.
#include "content/humanoid/clip_families.hpp"

namespace content::humanoid {

namespace {

using enum Bone;
using enum engine::WrapMode;

// clang-format off

// High: a dip and a push off the left leg, up and over onto the side at the top of the flight
// (the hips 1.3 m up), then down onto the grass, lying on his left shoulder with the arms
// stretched past his head.
constexpr Key kHighDiveKeys[] = {
    // bone     time    x    y    z
    {Hips,      0.10f,  10,   0,  10},
    {Hips,      0.30f,   5,   0,  55},
    {Hips,      0.55f,   0,   0,  85},
    {Hips,      0.85f,   0,   0,  88},
    {Hips,      1.20f,   0,   0,  90},
    {Spine,     0.10f,   5,   0,   5},
    {Spine,     0.30f,   0,   0,   8},
    {Spine,     0.55f,   0,   0,   5},
    {Spine,     1.20f,   0,   0,   0},
    {Chest,     0.30f,   0,   0,   5},
    {Chest,     1.20f,   0,   0,   0},
    {UpperArmL, 0.10f, -60,   0, -40},
    {UpperArmL, 0.30f,-150,   0, -10},
    {UpperArmL, 0.55f,-165,   0,   0},
    {UpperArmL, 0.85f,-165,   0,   0},
    {UpperArmL, 1.20f,-160,   0,   0},
    {ForearmL,  0.30f, -10,   0,   0},
    {ForearmL,  1.20f, -20,   0,   0},
    {UpperArmR, 0.10f, -40,   0,  20},
    {UpperArmR, 0.30f,-140,   0,  15},
    {UpperArmR, 0.55f,-155,   0,  15},
    {UpperArmR, 0.85f,-150,   0,  15},
    {UpperArmR, 1.20f,-140,   0,  20},
    {ForearmR,  0.30f, -10,   0,   0},
    {ForearmR,  1.20f, -20,   0,   0},
    {ThighL,    0.10f, -30,   0,   0},
    {ThighL,    0.30f,  -5,   0,  -5},
    {ThighL,    0.55f,   0,   0,  -5},
    {ThighL,    1.20f, -20,   0,   0},
    {ShinL,     0.10f,  50,   0,   0},
    {ShinL,     0.30f,  10,   0,   0},
    {ShinL,     0.55f,   5,   0,   0},
    {ShinL,     1.20f,  30,   0,   0},
    {FootL,     0.10f, -30,   0,   0},
    {FootL,     0.30f,  20,   0,   0},
    {FootL,     0.55f,  20,   0,   0},
    {FootL,     1.20f,  10,   0,   0},
    {ThighR,    0.10f, -15,   0,   5},
    {ThighR,    0.30f,   5,   0,  10},
    {ThighR,    0.55f,   5,   0,  10},
    {ThighR,    1.20f, -10,   0,   5},
    {ShinR,     0.10f,  30,   0,   0},
    {ShinR,     0.30f,  15,   0,   0},
    {ShinR,     0.55f,  10,   0,   0},
    {ShinR,     1.20f,  40,   0,   0},
    {FootR,     0.10f, -15,   0,   0},
    {FootR,     0.30f,  20,   0,   0},
    {FootR,     0.55f,  20,   0,   0},
    {FootR,     1.20f,  10,   0,   0},
};
constexpr Lift kHighDiveLifts[] = {
    // time    x       y      z
    {0.10f,  0.0f,  -0.08f, 0.0f},
    {0.30f, -0.15f,  0.25f, 0.0f},
    {0.55f, -0.25f,  0.35f, 0.0f},
    {0.85f, -0.30f, -0.40f, 0.0f},
    {1.00f, -0.30f, -0.68f, 0.0f},
    {1.20f, -0.30f, -0.68f, 0.0f},
};

// Low: down and sideways at once, the body flat along the grass by 0.55 s, the hands reaching
// along the ground.
constexpr Key kLowDiveKeys[] = {
    // bone     time    x    y    z
    {Hips,      0.10f,  10,   0,  10},
    {Hips,      0.25f,   5,   0,  45},
    {Hips,      0.40f,   3,   0,  75},
    {Hips,      0.55f,   0,   0,  85},
    {Hips,      1.00f,   0,   0,  88},
    {Spine,     0.10f,   8,   0,   5},
    {Spine,     0.40f,   0,   0,   5},
    {Spine,     1.00f,   0,   0,   0},
    {UpperArmL, 0.10f, -50,   0, -40},
    {UpperArmL, 0.40f,-140,   0, -10},
    {UpperArmL, 0.55f,-160,   0,   0},
    {UpperArmL, 1.00f,-155,   0,   0},
    {ForearmL,  0.40f, -10,   0,   0},
    {ForearmL,  1.00f, -20,   0,   0},
    {UpperArmR, 0.10f, -40,   0,  20},
    {UpperArmR, 0.40f,-130,   0,  15},
    {UpperArmR, 0.55f,-150,   0,  15},
    {UpperArmR, 1.00f,-140,   0,  20},
    {ForearmR,  0.40f, -10,   0,   0},
    {ForearmR,  1.00f, -20,   0,   0},
    {ThighL,    0.10f, -30,   0,   0},
    {ThighL,    0.25f, -30,   0,  -5},
    {ThighL,    0.40f, -20,   0,  -5},
    {ThighL,    1.00f, -25,   0,   0},
    {ShinL,     0.10f,  45,   0,   0},
    {ShinL,     0.25f,  50,   0,   0},
    {ShinL,     0.40f,  20,   0,   0},
    {ShinL,     1.00f,  35,   0,   0},
    {FootL,     0.10f, -25,   0,   0},
    {FootL,     1.00f,   0,   0,   0},
    {ThighR,    0.10f, -15,   0,   5},
    {ThighR,    0.25f, -20,   0,  10},
    {ThighR,    0.40f,   0,   0,  10},
    {ThighR,    1.00f, -15,   0,   5},
    {ShinR,     0.10f,  30,   0,   0},
    {ShinR,     0.25f,  40,   0,   0},
    {ShinR,     0.40f,  15,   0,   0},
    {ShinR,     1.00f,  40,   0,   0},
    {FootR,     0.10f, -15,   0,   0},
    {FootR,     1.00f,   0,   0,   0},
};
constexpr Lift kLowDiveLifts[] = {
    // time    x       y      z
    {0.10f,  0.0f,  -0.06f, 0.0f},
    {0.25f, -0.10f, -0.16f, 0.0f},
    {0.40f, -0.20f, -0.50f, 0.0f},
    {0.55f, -0.30f, -0.68f, 0.0f},
    {1.00f, -0.30f, -0.68f, 0.0f},
};

// clang-format on

constexpr ClipTable kHighDive{.name = "portero_despeje_lateral_izquierdo_alto",
                              .length = 1.2f,
                              .wrap = Once,
                              .keys = kHighDiveKeys,
                              .lifts = kHighDiveLifts};
constexpr ClipTable kLowDive{.name = "portero_despeje_lateral_izquierdo_raso",
                             .length = 1.0f,
                             .wrap = Once,
                             .keys = kLowDiveKeys,
                             .lifts = kLowDiveLifts};

constexpr DiveTable kDives[] = {
    {&kHighDive, "portero_despeje_lateral_derecho_alto"},
    {&kLowDive, "portero_despeje_lateral_derecho_raso"},
};

}  // namespace

std::span<const DiveTable> DiveTables() { return kDives; }

}  // namespace content::humanoid
