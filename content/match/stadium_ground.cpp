// The ground of the stadium: the striped grass and the rings of ground around it.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

#include "content/match/stadium_parts.hpp"
#include "content/shapes/mesh_shapes.hpp"

namespace content::stadium {

namespace {

using engine::Vec2;
using engine::Vec4;

constexpr Vec4 kLightGrass{0.31f, 0.56f, 0.22f, 1.0f};
constexpr Vec4 kDarkGrass{0.25f, 0.48f, 0.19f, 1.0f};
constexpr Vec4 kApronGrass{0.19f, 0.37f, 0.16f, 1.0f};
constexpr Vec4 kTrack{0.55f, 0.29f, 0.21f, 1.0f};
constexpr Vec4 kConcrete{0.42f, 0.42f, 0.44f, 1.0f};

// From the inside out: the hole under the grass, the apron, the track, the concrete.
constexpr std::array<float, 4> kRingHalfWidths{kGrassHalfWidth - kSurroundTuck, kApronHalfWidth,
                                               kStandsHalfWidth, kGroundHalfWidth};
constexpr std::array<float, 4> kRingHalfLengths{kGrassHalfLength - kSurroundTuck, kApronHalfLength,
                                                kStandsHalfLength, kGroundHalfLength};
constexpr std::array<Vec4, 4> kRingColors{Vec4(0.0f), kApronGrass, kTrack, kConcrete};

// The edges -h3, -h2, -h1, -h0, h0, h1, h2, h3 of a grid whose cells each belong to one ring.
std::array<float, 8> GridEdges(const std::array<float, 4>& halves) {
    return {-halves[3], -halves[2], -halves[1], -halves[0], halves[0], halves[1], halves[2], halves[3]};
}

// Which ring a grid band belongs to: the middle band is ring 0, the outer ones ring 3.
int RingOfBand(int band) { return 3 - std::min(band, 6 - band); }

}  // namespace

std::shared_ptr<engine::Mesh> GrassMesh() {
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->name = "pitch_grass";
    const float stripe = 2.0f * pitch::kHalfLength / static_cast<float>(kStripesOnPitch);
    // Stripe k runs from goal line + k stripes; the ones past the goal lines are cut short.
    const int first = -static_cast<int>(std::ceil((kGrassHalfLength - pitch::kHalfLength) / stripe));
    const auto edge = [stripe](int k) { return static_cast<float>(k) * stripe - pitch::kHalfLength; };
    for (int k = first; edge(k) < kGrassHalfLength; ++k) {
        const float z0 = std::max(edge(k), -kGrassHalfLength);
        const float z1 = std::min(edge(k + 1), kGrassHalfLength);
        const Vec4 color = (k % 2 == 0) ? kLightGrass : kDarkGrass;
        shapes::AddQuad(*mesh, {-kGrassHalfWidth, z0}, {kGrassHalfWidth, z1}, pitch::kPitchHeight, color);
    }
    return mesh;
}

std::shared_ptr<engine::Mesh> SurroundMesh() {
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->name = "stadium_surround";
    // One grid of shared edges, so neighbouring cells meet without cracks.
    const std::array<float, 8> xs = GridEdges(kRingHalfWidths);
    const std::array<float, 8> zs = GridEdges(kRingHalfLengths);
    for (int i = 0; i < 7; ++i) {
        for (int j = 0; j < 7; ++j) {
            const int ring = std::max(RingOfBand(i), RingOfBand(j));
            if (ring == 0) continue;
            const auto ii = static_cast<std::size_t>(i);
            const auto jj = static_cast<std::size_t>(j);
            shapes::AddQuad(*mesh, Vec2(xs[ii], zs[jj]), Vec2(xs[ii + 1], zs[jj + 1]), kSurroundHeight,
                            kRingColors[static_cast<std::size_t>(ring)]);
        }
    }
    return mesh;
}

}  // namespace content::stadium
