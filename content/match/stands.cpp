// One stand: a front wall, stepped tiers full of crowd, side walls, a back wall and a roof with
// a coloured edge. Built once in its own frame and turned to face the pitch from each side.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>

#include "content/match/stadium_parts.hpp"
#include "content/shapes/mesh_shapes.hpp"

namespace content::stadium {

namespace {

using engine::Vec3;
using engine::Vec4;

constexpr Vec4 kStandConcrete{0.55f, 0.55f, 0.57f, 1.0f};
constexpr Vec4 kFrontWall{0.14f, 0.20f, 0.36f, 1.0f};
constexpr Vec4 kRoof{0.70f, 0.71f, 0.74f, 1.0f};
constexpr Vec4 kRoofEdge{0.12f, 0.16f, 0.28f, 1.0f};
constexpr float kRoofThickness = 0.3f;
constexpr float kRoofEdgeDepth = 1.0f;
constexpr float kRoofFrontZ = 3.0f;  // the roof covers the tiers from here back
constexpr float kBackWallThickness = 0.4f;
constexpr float kRiserShade = 0.6f;  // risers are the crowd's legs and seat fronts: darker

// Seats, dark coats and a few club colours, as a crowd reads from across the pitch: mostly
// quiet, so the players stand out against it.
constexpr std::array<Vec4, 10> kCrowd{{{0.22f, 0.26f, 0.38f, 1.0f},
                                       {0.22f, 0.26f, 0.38f, 1.0f},
                                       {0.22f, 0.26f, 0.38f, 1.0f},
                                       {0.17f, 0.17f, 0.19f, 1.0f},
                                       {0.17f, 0.17f, 0.19f, 1.0f},
                                       {0.74f, 0.73f, 0.70f, 1.0f},
                                       {0.62f, 0.19f, 0.17f, 1.0f},
                                       {0.22f, 0.32f, 0.58f, 1.0f},
                                       {0.78f, 0.66f, 0.28f, 1.0f},
                                       {0.58f, 0.46f, 0.38f, 1.0f}}};

// A small integer hash: the same stand gets the same crowd every time.
std::uint32_t Mix(std::uint32_t x) {
    x ^= x >> 16;
    x *= 0x7feb352du;
    x ^= x >> 15;
    x *= 0x846ca68bu;
    x ^= x >> 16;
    return x;
}

Vec4 CrowdColor(std::uint32_t seed, int tier, int block) {
    const std::uint32_t h = Mix(seed * 7919u + static_cast<std::uint32_t>(tier) * 104729u +
                                static_cast<std::uint32_t>(block) * 1299709u);
    const Vec4 base = kCrowd[h % kCrowd.size()];
    const float shade = 0.9f + 0.2f * static_cast<float>((h >> 8) & 0xffu) / 255.0f;
    return Vec4(Vec3(base) * shade, 1.0f);
}

float TierTop(int tier) { return kFrontWallHeight + static_cast<float>(tier) * kTierRise; }

void AddTiers(engine::Mesh& mesh, float length, std::uint32_t seed) {
    const int blocks = std::max(1, static_cast<int>(std::lround(length / kCrowdBlockLength)));
    const float block = length / static_cast<float>(blocks);
    const Vec3 along{block, 0.0f, 0.0f};
    const Vec3 back{0.0f, 0.0f, kTierDepth};
    for (int t = 0; t < kStandTiers; ++t) {
        const float z = static_cast<float>(t) * kTierDepth;
        for (int b = 0; b < blocks; ++b) {
            const float x = -0.5f * length + static_cast<float>(b) * block;
            const Vec4 crowd = CrowdColor(seed, t, b);
            // The tread faces up (cross(back, along) is +y); the riser below it faces the pitch.
            shapes::AddPanel(mesh, {x, TierTop(t), z}, back, along, crowd);
            if (t > 0) {
                const Vec3 rise{0.0f, kTierRise, 0.0f};
                shapes::AddPanel(mesh, {x + block, TierTop(t - 1), z}, -along, rise,
                                 Vec4(Vec3(crowd) * kRiserShade, 1.0f));
            }
        }
    }
}

// The stepped ends of the stand, one panel per tier on each side.
void AddSideWalls(engine::Mesh& mesh, float length) {
    for (const float side : {-1.0f, 1.0f}) {
        const float x = side * 0.5f * length;
        for (int t = 0; t < kStandTiers; ++t) {
            const float z = static_cast<float>(t) * kTierDepth;
            const Vec3 up{0.0f, TierTop(t), 0.0f};
            // Ordered so each panel faces outwards along x.
            const Vec3 across{0.0f, 0.0f, side * kTierDepth};
            const Vec3 origin{x, 0.0f, side > 0.0f ? z : z + kTierDepth};
            shapes::AddPanel(mesh, origin, up, across, kStandConcrete);
        }
    }
}

}  // namespace

std::shared_ptr<engine::Mesh> StandMesh(std::string name, float length, std::uint32_t seed) {
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->name = std::move(name);
    // The front wall, facing the pitch, with the front row sitting on its top.
    shapes::AddPanel(*mesh, {0.5f * length, 0.0f, 0.0f}, {-length, 0.0f, 0.0f},
                     {0.0f, kFrontWallHeight, 0.0f}, kFrontWall);
    AddTiers(*mesh, length, seed);
    AddSideWalls(*mesh, length);
    const float backZ = kStandDepth + 0.5f * kBackWallThickness;
    shapes::AddBox(*mesh, {length, kRoofHeight, kBackWallThickness}, {0.0f, 0.5f * kRoofHeight, backZ},
                   kStandConcrete);
    const float roofDepth = kStandDepth + kBackWallThickness - kRoofFrontZ;
    shapes::AddBox(*mesh, {length, kRoofThickness, roofDepth},
                   {0.0f, kRoofHeight + 0.5f * kRoofThickness, kRoofFrontZ + 0.5f * roofDepth}, kRoof);
    shapes::AddBox(*mesh, {length, kRoofEdgeDepth, kRoofThickness},
                   {0.0f, kRoofHeight + kRoofThickness - 0.5f * kRoofEdgeDepth, kRoofFrontZ}, kRoofEdge);
    return mesh;
}

}  // namespace content::stadium
