#pragma once
// The pitch's measurements, the one source for the game, the scene builders and the asset
// generator's pictures of the pitch. Metres, in the world frame: the pitch is centred on the
// origin, its length along z, its width along x, the grass top at kPitchHeight. The home team
// defends the -z goal.
//
// A marking is drawn centred on the coordinate that names it, so the touchline's paint runs from
// kHalfWidth - kLineWidth / 2 to kHalfWidth + kLineWidth / 2.
//
// Plain numbers only, so that the asset generator can use them without the engine.
namespace touchline::pitch {

// Height of the grass top: everything that stands on the pitch stands here.
inline constexpr float kPitchHeight = 0.25f;

// Goal lines at z = -kHalfLength and +kHalfLength, touchlines at x = -kHalfWidth and +kHalfWidth.
inline constexpr float kHalfLength = 52.5f;
inline constexpr float kHalfWidth = 34.0f;
inline constexpr float kHomeGoalLineZ = -kHalfLength;
inline constexpr float kAwayGoalLineZ = kHalfLength;

// The goal mouth between the posts' inner faces and under the bar, and how far the net runs
// back behind the goal line.
inline constexpr float kGoalHalfWidth = 3.66f;
inline constexpr float kGoalHeight = 2.44f;
inline constexpr float kGoalDepth = 2.0f;

// The boxes in front of each goal: their half width across x and how far they reach out from
// the goal line along z.
inline constexpr float kPenaltyAreaHalfWidth = 20.16f;
inline constexpr float kPenaltyAreaDepth = 16.5f;
inline constexpr float kGoalAreaHalfWidth = 9.16f;
inline constexpr float kGoalAreaDepth = 5.5f;
// The penalty spot's distance out from the goal line; the arc at the edge of the penalty area
// is part of a circle of the centre circle's radius about the spot.
inline constexpr float kPenaltySpotDistance = 11.0f;

inline constexpr float kCentreCircleRadius = 9.15f;
inline constexpr float kCornerArcRadius = 1.0f;
inline constexpr float kLineWidth = 0.12f;
// The centre and penalty spots, painted a little larger than the laws' 11 cm so they read from
// the match camera.
inline constexpr float kSpotRadius = 0.18f;

// The part of the world the minimap shows, a little beyond the lines: z from kMinimapMinZ to
// kMinimapMaxZ runs left to right across the map, x from kMinimapMinX to kMinimapMaxX top to
// bottom. The player markers and the map's picture both use it.
inline constexpr float kMinimapMinZ = -54.0f;
inline constexpr float kMinimapMaxZ = 55.0f;
inline constexpr float kMinimapMinX = -37.0f;
inline constexpr float kMinimapMaxX = 37.0f;

}  // namespace touchline::pitch
