#pragma once
// The physical tuning of the match. The game's kicks are fixed forces and velocities; these
// values make them carry like soccer on this pitch: a throw-in 10 to 20 m, a corner into the
// box, a goal kick to about midfield, a keeper's throw 20 to 30 m.
#include "content/match/pitch_geometry.hpp"

namespace content::tuning {

inline constexpr float kBallRadius = 0.15f;  // a little large, so the ball reads from the camera
// Grass top plus radius: the resting height the ball's ground guard puts it back to.
inline constexpr float kBallRestHeight = pitch::kPitchHeight + kBallRadius;
// Heavy for a ball, because the set pieces push it with large continuous forces.
inline constexpr float kBallMass = 4.6f;
inline constexpr float kBallDrag = 0.5f;  // the value each kick-off sets again
inline constexpr float kBallAngularDrag = 0.4f;
inline constexpr float kBallBounciness = 0.55f;
inline constexpr float kBallFriction = 0.5f;

inline constexpr float kGrassBounciness = 0.5f;
inline constexpr float kGrassFriction = 0.6f;

// Players and keepers: kinematic capsules that stand on the grass.
inline constexpr float kBodyRadius = 0.35f;
inline constexpr float kBodyHeight = 1.8f;
inline constexpr float kKeeperBounciness = 0.9f;

}  // namespace content::tuning
