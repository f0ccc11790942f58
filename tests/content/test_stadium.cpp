// The stadium as built on its own: the grass and paint where the pitch is, nothing standing in
// the way of play, and meshes the renderer can draw.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "content/match/pitch_geometry.hpp"
#include "content/match/stadium.hpp"
#include "engine/core/game_object.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/mesh_renderer.hpp"

namespace content {
namespace {

using engine::Vec2;
using engine::Vec3;
using engine::Vec4;

struct Triangle {
    Vec3 a, b, c;
};

// Whether `p` lies on the triangle seen from above, edges included.
bool CoversFromAbove(const Triangle& t, Vec2 p) {
    const auto side = [](Vec2 from, Vec2 to, Vec2 q) {
        return (to.x - from.x) * (q.y - from.y) - (to.y - from.y) * (q.x - from.x);
    };
    const Vec2 a{t.a.x, t.a.z}, b{t.b.x, t.b.z}, c{t.c.x, t.c.z};
    const float ab = side(a, b, p), bc = side(b, c, p), ca = side(c, a, p);
    constexpr float kEdge = 1e-4f;
    return (ab >= -kEdge && bc >= -kEdge && ca >= -kEdge) || (ab <= kEdge && bc <= kEdge && ca <= kEdge);
}

class StadiumTest : public ::testing::Test {
protected:
    StadiumTest() { BuildStadium(world); }

    // The triangles of the renderer's mesh, where the world sees them.
    static std::vector<Triangle> WorldTriangles(const engine::MeshRenderer& renderer) {
        const engine::Mat4 toWorld = renderer.transform().localToWorldMatrix();
        const auto& v = renderer.mesh->vertices;
        const auto at = [&](std::uint32_t i) { return Vec3(toWorld * Vec4(v[i], 1.0f)); };
        std::vector<Triangle> out;
        const auto& idx = renderer.mesh->indices;
        for (std::size_t i = 0; i + 2 < idx.size(); i += 3)
            out.push_back({at(idx[i]), at(idx[i + 1]), at(idx[i + 2])});
        return out;
    }

    std::vector<Triangle> TrianglesOf(const std::string& name) {
        engine::GameObject* object = world.Find(name);
        if (object == nullptr || object->GetComponent<engine::MeshRenderer>() == nullptr) {
            ADD_FAILURE() << "no drawn object named " << name;
            return {};
        }
        return WorldTriangles(*object->GetComponent<engine::MeshRenderer>());
    }

    bool Covered(const std::vector<Triangle>& triangles, Vec2 p) {
        for (const Triangle& t : triangles) {
            if (CoversFromAbove(t, p)) return true;
        }
        return false;
    }

    engine::World world;
};

TEST_F(StadiumTest, EveryMeshHasANormalAndAColourPerVertexAndValidTriangles) {
    const auto renderers = world.FindObjectsOfType<engine::MeshRenderer>();
    ASSERT_FALSE(renderers.empty());
    for (const engine::MeshRenderer* r : renderers) {
        SCOPED_TRACE(r->gameObject().name());
        ASSERT_NE(r->mesh, nullptr);
        const engine::Mesh& mesh = *r->mesh;
        ASSERT_FALSE(mesh.vertices.empty());
        EXPECT_EQ(mesh.normals.size(), mesh.vertices.size());
        EXPECT_EQ(mesh.colors.size(), mesh.vertices.size());
        ASSERT_FALSE(mesh.indices.empty());
        EXPECT_EQ(mesh.indices.size() % 3, 0u);
        for (const std::uint32_t i : mesh.indices) ASSERT_LT(i, mesh.vertices.size());
        for (const Vec3& n : mesh.normals) ASSERT_NEAR(glm::length(n), 1.0f, 1e-4f);
        for (const Vec4& c : mesh.colors) ASSERT_FLOAT_EQ(c.a, 1.0f) << "a translucent stadium piece";
    }
}

TEST_F(StadiumTest, IsOnlyDrawnAndNeverCollidedWith) {
    EXPECT_TRUE(world.FindObjectsOfType<engine::Collider>().empty());
}

TEST_F(StadiumTest, GrassCoversThePitchRectangleAtTheGrassHeight) {
    const std::vector<Triangle> grass = TrianglesOf("Pitch");
    for (const Triangle& t : grass) {
        for (const Vec3& p : {t.a, t.b, t.c}) ASSERT_FLOAT_EQ(p.y, pitch::kPitchHeight);
    }
    // Every half metre, edges and corners included.
    for (float x = -pitch::kHalfWidth; x <= pitch::kHalfWidth; x += 0.5f) {
        for (float z = -pitch::kHalfLength; z <= pitch::kHalfLength; z += 0.5f) {
            ASSERT_TRUE(Covered(grass, {x, z})) << "bare at x " << x << " z " << z;
        }
    }
}

TEST_F(StadiumTest, MarkingsLieFlatOnTheGrassWithinThePitch) {
    const std::vector<Triangle> paint = TrianglesOf("PitchMarkings");
    ASSERT_FALSE(paint.empty());
    const float height = paint.front().a.y;
    EXPECT_GE(height, pitch::kPitchHeight);
    EXPECT_LT(height, pitch::kPitchHeight + 0.01f) << "paint floating above the grass";
    const float maxX = pitch::kHalfWidth + pitch::kLineWidth;
    const float maxZ = pitch::kHalfLength + pitch::kLineWidth;
    for (const Triangle& t : paint) {
        for (const Vec3& p : {t.a, t.b, t.c}) {
            ASSERT_EQ(p.y, height) << "paint not flat, so the renderer would not rank it over the grass";
            ASSERT_LE(std::abs(p.x), maxX) << "paint off the pitch at x " << p.x;
            ASSERT_LE(std::abs(p.z), maxZ) << "paint off the pitch at z " << p.z;
        }
    }
}

TEST_F(StadiumTest, NothingStandsInThePlayingArea) {
    // The pitch from just over the grass up to 3 m: only flat ground may lie there. A triangle
    // whose bounds reach in counts, so a large face passing through is caught too.
    const Vec3 lo{-pitch::kHalfWidth, pitch::kPitchHeight + 0.01f, -pitch::kHalfLength};
    const Vec3 hi{pitch::kHalfWidth, pitch::kPitchHeight + 3.0f, pitch::kHalfLength};
    for (const engine::MeshRenderer* r : world.FindObjectsOfType<engine::MeshRenderer>()) {
        for (const Triangle& t : WorldTriangles(*r)) {
            const Vec3 tlo = glm::min(t.a, glm::min(t.b, t.c));
            const Vec3 thi = glm::max(t.a, glm::max(t.b, t.c));
            const bool inside = glm::all(glm::lessThan(tlo, hi)) && glm::all(glm::greaterThan(thi, lo));
            ASSERT_FALSE(inside) << r->gameObject().name() << " reaches into the pitch near (" << tlo.x
                                 << ", " << tlo.y << ", " << tlo.z << ")";
        }
    }
}

struct MarkingPoint {
    const char* name;
    Vec2 xz;
    bool painted;
};

void PrintTo(const MarkingPoint& p, std::ostream* out) { *out << p.name; }

const float kArcTip = pitch::kHalfLength - pitch::kPenaltySpotDistance - pitch::kCentreCircleRadius;
const float kCornerIn = pitch::kCornerArcRadius * 0.70710678f;
const float kCircle40X = pitch::kCentreCircleRadius * 0.64278761f;
const float kCircle40Z = pitch::kCentreCircleRadius * 0.76604444f;

const MarkingPoint kMarkingPoints[] = {
    {"CentreSpot", {0.0f, 0.0f}, true},
    {"HalfwayLine", {20.0f, 0.0f}, true},
    {"RightTouchline", {pitch::kHalfWidth, 10.0f}, true},
    {"LeftTouchline", {-pitch::kHalfWidth, -30.0f}, true},
    {"HomeGoalLine", {10.0f, -pitch::kHalfLength}, true},
    {"AwayGoalLine", {-25.0f, pitch::kHalfLength}, true},
    {"CentreCircle", {kCircle40X, kCircle40Z}, true},
    {"HomePenaltySpot", {0.0f, -pitch::kHalfLength + pitch::kPenaltySpotDistance}, true},
    {"AwayPenaltySpot", {0.0f, pitch::kHalfLength - pitch::kPenaltySpotDistance}, true},
    {"HomePenaltyAreaFront", {15.0f, -pitch::kHalfLength + pitch::kPenaltyAreaDepth}, true},
    {"AwayPenaltyAreaSide", {pitch::kPenaltyAreaHalfWidth, 45.0f}, true},
    {"HomeGoalAreaFront", {5.0f, -pitch::kHalfLength + pitch::kGoalAreaDepth}, true},
    {"AwayGoalAreaSide", {-pitch::kGoalAreaHalfWidth, 50.0f}, true},
    {"HomePenaltyArcTip", {0.0f, -kArcTip}, true},
    {"AwayPenaltyArcTip", {0.0f, kArcTip}, true},
    {"HomeLeftCornerArc", {-pitch::kHalfWidth + kCornerIn, -pitch::kHalfLength + kCornerIn}, true},
    {"AwayRightCornerArc", {pitch::kHalfWidth - kCornerIn, pitch::kHalfLength - kCornerIn}, true},
    {"InsideTheCentreCircle", {4.0f, 4.0f}, false},
    {"OpenPlay", {15.0f, 20.0f}, false},
    {"BetweenGoalAreaAndSpot", {0.0f, -45.0f}, false},
    {"BetweenSpotAndAreaFront", {0.0f, -38.0f}, false},
    {"BesideTheSpotInTheBox", {8.0f, -37.0f}, false},
    {"PastThePenaltyArc", {0.0f, -kArcTip + 0.6f}, false},
    {"InsideTheCornerArc", {-pitch::kHalfWidth + 0.3f, -pitch::kHalfLength + 0.3f}, false},
    {"JustOffTheTouchline", {pitch::kHalfWidth + 0.2f, 0.0f}, false},
    {"JustBehindTheGoalLine", {0.0f, pitch::kHalfLength + 0.2f}, false},
};

class MarkingsTest : public StadiumTest, public ::testing::WithParamInterface<MarkingPoint> {};

TEST_P(MarkingsTest, PaintIsWhereTheLinesAre) {
    const MarkingPoint& p = GetParam();
    EXPECT_EQ(Covered(TrianglesOf("PitchMarkings"), p.xz), p.painted)
        << "at x " << p.xz.x << " z " << p.xz.y
        << (p.painted ? " there should be paint" : " there should be grass");
}

INSTANTIATE_TEST_SUITE_P(Pitch, MarkingsTest, ::testing::ValuesIn(kMarkingPoints),
                         [](const ::testing::TestParamInfo<MarkingPoint>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace content
