#pragma once
// How the stadium is laid out around the pitch, and the meshes BuildStadium puts together.
// Everything here is only drawn: the lead's ground, goal frames and nets do the colliding.
#include <cstdint>
#include <memory>
#include <string>

#include "content/match/pitch_geometry.hpp"
#include "engine/render/mesh.hpp"

namespace content::stadium {

// The mown grass runs a little past the lines, so a ball over the line still rolls on stripes.
inline constexpr float kGrassHalfWidth = pitch::kHalfWidth + 3.5f;
inline constexpr float kGrassHalfLength = pitch::kHalfLength + 4.5f;
inline constexpr int kStripesOnPitch = 14;  // from goal line to goal line

// Paint sits a few millimetres over the grass, so it is ranked above the grass however the
// painter sorts meshes of equal height, and still looks flat on it.
inline constexpr float kMarkingHeight = pitch::kPitchHeight + 0.004f;
// The ground outside the grass lies lower and reaches in under its edge, so no gap shows.
inline constexpr float kSurroundHeight = pitch::kPitchHeight - 0.02f;
inline constexpr float kSurroundTuck = 0.5f;

// The rings of ground from the grass outwards: dark grass with the boards on it, the track, then
// concrete under and behind the stands. The stands keep clear of where the match camera goes:
// 17 m behind the ball and 13 m up in play, and 15 m out from the corner flag, 3 m up, while a
// corner is taken.
inline constexpr float kApronHalfWidth = kGrassHalfWidth + 3.0f;
inline constexpr float kApronHalfLength = kGrassHalfLength + 11.5f;  // the wide ends inside the bends
inline constexpr float kTrackWidth = 10.0f;
inline constexpr float kStandsHalfWidth = kApronHalfWidth + kTrackWidth;    // the side stands' front walls
inline constexpr float kStandsHalfLength = kApronHalfLength + kTrackWidth;  // the end stands' front walls
inline constexpr float kGroundHalfWidth = kStandsHalfWidth + 45.0f;
inline constexpr float kGroundHalfLength = kStandsHalfLength + 45.0f;

// Advertising boards, facing the pitch: along the sides a metre before the stands, behind the
// goals a metre before the track.
inline constexpr float kBoardOffset = 1.0f;
inline constexpr float kBoardHeight = 0.9f;
inline constexpr float kBoardThickness = 0.12f;
inline constexpr float kBoardLength = 6.0f;

// A stand, in its own frame: its length along x centred on the origin, its front wall at z = 0
// facing -z (the pitch), the tiers rising towards +z, the ground at y = 0.
inline constexpr int kStandTiers = 14;
inline constexpr float kTierDepth = 0.9f;
inline constexpr float kTierRise = 0.55f;
inline constexpr float kFrontWallHeight = 1.4f;
inline constexpr float kCrowdBlockLength = 3.0f;  // one colour of crowd along a tier
inline constexpr float kStandDepth = kStandTiers * kTierDepth;
inline constexpr float kTopTierHeight = kFrontWallHeight + (kStandTiers - 1) * kTierRise;
inline constexpr float kRoofHeight = kTopTierHeight + 5.0f;

// The floodlight towers stand diagonally out from the open corners between the stands.
inline constexpr float kFloodlightHeight = 38.0f;
inline constexpr float kFloodlightCornerOffset = 9.0f;

// Alternating mown stripes across the length on the grass, at the grass height.
std::shared_ptr<engine::Mesh> GrassMesh();
// The ground rings outside the grass, with a hole under the grass, at kSurroundHeight.
std::shared_ptr<engine::Mesh> SurroundMesh();
// Every white marking in one flat mesh at kMarkingHeight.
std::shared_ptr<engine::Mesh> PitchMarkingsMesh();
// One stand of `length` in its own frame (above); `seed` picks its crowd.
std::shared_ptr<engine::Mesh> StandMesh(std::string name, float length, std::uint32_t seed);

}  // namespace content::stadium
