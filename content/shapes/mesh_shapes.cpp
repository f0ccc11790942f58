#include "content/shapes/mesh_shapes.hpp"

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <tuple>
#include <utility>

#include "engine/core/trig.hpp"

namespace content::shapes {

namespace {

constexpr float kPi = 3.14159265358979f;

std::uint32_t AddVertex(engine::Mesh& mesh, Vec3 position, Vec3 normal, Vec4 color) {
    mesh.vertices.push_back(position);
    mesh.normals.push_back(normal);
    mesh.colors.push_back(color);
    return static_cast<std::uint32_t>(mesh.vertices.size() - 1);
}

void AddTriangle(engine::Mesh& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    mesh.indices.insert(mesh.indices.end(), {a, b, c});
}

// A flat face a-b-c-d (counter-clockwise seen from the side `normal` points to).
void AddFace(engine::Mesh& mesh, Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3 normal, Vec4 color) {
    const std::uint32_t i = AddVertex(mesh, a, normal, color);
    AddVertex(mesh, b, normal, color);
    AddVertex(mesh, c, normal, color);
    AddVertex(mesh, d, normal, color);
    AddTriangle(mesh, i, i + 1, i + 2);
    AddTriangle(mesh, i, i + 2, i + 3);
}

std::shared_ptr<engine::Mesh> NewMesh(std::string name) {
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->name = std::move(name);
    return mesh;
}

// A point of the x–z plane at `degrees` from +z toward +x.
Vec2 Around(Vec2 center, float radius, float degrees) {
    const float a = degrees * kPi / 180.0f;
    return {center.x + radius * engine::Sin(a), center.y + radius * engine::Cos(a)};
}

}  // namespace

std::shared_ptr<engine::Mesh> SharedMesh(engine::Resources& resources, const std::string& name,
                                         const std::function<std::shared_ptr<engine::Mesh>()>& make) {
    const std::string path = "Meshes/" + name;
    return resources
        .Make<engine::MeshAsset>(path, [&] { return std::make_unique<engine::MeshAsset>(path, make()); })
        .mesh;
}

void AddBox(engine::Mesh& mesh, Vec3 size, Vec3 center, Vec4 color) {
    const Vec3 h = size * 0.5f;
    const Vec3 lo = center - h;
    const Vec3 hi = center + h;
    AddFace(mesh, {hi.x, lo.y, lo.z}, {hi.x, hi.y, lo.z}, {hi.x, hi.y, hi.z}, {hi.x, lo.y, hi.z}, {1, 0, 0},
            color);
    AddFace(mesh, {lo.x, lo.y, hi.z}, {lo.x, hi.y, hi.z}, {lo.x, hi.y, lo.z}, {lo.x, lo.y, lo.z}, {-1, 0, 0},
            color);
    AddFace(mesh, {lo.x, hi.y, lo.z}, {lo.x, hi.y, hi.z}, {hi.x, hi.y, hi.z}, {hi.x, hi.y, lo.z}, {0, 1, 0},
            color);
    AddFace(mesh, {lo.x, lo.y, hi.z}, {lo.x, lo.y, lo.z}, {hi.x, lo.y, lo.z}, {hi.x, lo.y, hi.z}, {0, -1, 0},
            color);
    AddFace(mesh, {hi.x, lo.y, hi.z}, {hi.x, hi.y, hi.z}, {lo.x, hi.y, hi.z}, {lo.x, lo.y, hi.z}, {0, 0, 1},
            color);
    AddFace(mesh, {lo.x, lo.y, lo.z}, {lo.x, hi.y, lo.z}, {hi.x, hi.y, lo.z}, {hi.x, lo.y, lo.z}, {0, 0, -1},
            color);
}

std::shared_ptr<engine::Mesh> Box(std::string name, Vec3 size, Vec3 center) {
    auto mesh = NewMesh(std::move(name));
    AddBox(*mesh, size, center);
    return mesh;
}

std::shared_ptr<engine::Mesh> Limb(std::string name, float length, float top, float bottom, int sides) {
    auto mesh = NewMesh(std::move(name));
    const Vec4 white(1.0f);
    // The sides lean in as the radius shrinks; the normal leans the other way.
    const float lean = (top - bottom) / length;
    const std::uint32_t first = static_cast<std::uint32_t>(mesh->vertices.size());
    for (int i = 0; i <= sides; ++i) {
        const float a = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(sides);
        const Vec3 out(engine::Sin(a), 0.0f, engine::Cos(a));
        const Vec3 normal = engine::Normalized(out + Vec3(0.0f, -lean, 0.0f));
        AddVertex(*mesh, out * top, normal, white);
        AddVertex(*mesh, out * bottom + Vec3(0.0f, -length, 0.0f), normal, white);
    }
    for (int i = 0; i < sides; ++i) {
        const std::uint32_t a = first + static_cast<std::uint32_t>(2 * i);
        AddTriangle(*mesh, a, a + 1, a + 3);
        AddTriangle(*mesh, a, a + 3, a + 2);
    }
    for (const auto& [y, radius, up] : {std::tuple{0.0f, top, 1.0f}, std::tuple{-length, bottom, -1.0f}}) {
        const std::uint32_t centre = AddVertex(*mesh, {0.0f, y, 0.0f}, {0.0f, up, 0.0f}, white);
        for (int i = 0; i < sides; ++i) {
            const float a0 = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(sides);
            const float a1 = 2.0f * kPi * static_cast<float>(i + 1) / static_cast<float>(sides);
            const std::uint32_t p =
                AddVertex(*mesh, {radius * engine::Sin(a0), y, radius * engine::Cos(a0)}, {0, up, 0}, white);
            const std::uint32_t q =
                AddVertex(*mesh, {radius * engine::Sin(a1), y, radius * engine::Cos(a1)}, {0, up, 0}, white);
            if (up > 0.0f) {
                AddTriangle(*mesh, centre, p, q);
            } else {
                AddTriangle(*mesh, centre, q, p);
            }
        }
    }
    return mesh;
}

std::shared_ptr<engine::Mesh> Sphere(std::string name, float radius, int rings, int segments, Vec3 center) {
    auto mesh = NewMesh(std::move(name));
    for (int r = 0; r <= rings; ++r) {
        const float polar = kPi * static_cast<float>(r) / static_cast<float>(rings);
        for (int s = 0; s <= segments; ++s) {
            const float a = 2.0f * kPi * static_cast<float>(s) / static_cast<float>(segments);
            const Vec3 n(engine::Sin(polar) * engine::Sin(a), engine::Cos(polar),
                         engine::Sin(polar) * engine::Cos(a));
            AddVertex(*mesh, center + n * radius, n, Vec4(1.0f));
        }
    }
    const auto at = [segments](int r, int s) { return static_cast<std::uint32_t>(r * (segments + 1) + s); };
    for (int r = 0; r < rings; ++r) {
        for (int s = 0; s < segments; ++s) {
            AddTriangle(*mesh, at(r, s), at(r + 1, s), at(r + 1, s + 1));
            AddTriangle(*mesh, at(r, s), at(r + 1, s + 1), at(r, s + 1));
        }
    }
    return mesh;
}

void AddQuad(engine::Mesh& mesh, Vec2 minXZ, Vec2 maxXZ, float y, Vec4 color) {
    AddFace(mesh, {minXZ.x, y, minXZ.y}, {minXZ.x, y, maxXZ.y}, {maxXZ.x, y, maxXZ.y}, {maxXZ.x, y, minXZ.y},
            {0, 1, 0}, color);
}

void AddPanel(engine::Mesh& mesh, Vec3 origin, Vec3 side, Vec3 up, Vec4 color) {
    AddFace(mesh, origin, origin + side, origin + side + up, origin + up,
            engine::Normalized(glm::cross(side, up)), color);
}

void AddArc(engine::Mesh& mesh, Vec2 centerXZ, float radius, float width, float fromDegrees, float toDegrees,
            float y, Vec4 color, int steps) {
    const float inner = radius - width * 0.5f;
    const float outer = radius + width * 0.5f;
    for (int i = 0; i < steps; ++i) {
        const float a0 =
            fromDegrees + (toDegrees - fromDegrees) * static_cast<float>(i) / static_cast<float>(steps);
        const float a1 =
            fromDegrees + (toDegrees - fromDegrees) * static_cast<float>(i + 1) / static_cast<float>(steps);
        const Vec2 p0 = Around(centerXZ, inner, a0);
        const Vec2 p1 = Around(centerXZ, outer, a0);
        const Vec2 p2 = Around(centerXZ, outer, a1);
        const Vec2 p3 = Around(centerXZ, inner, a1);
        AddFace(mesh, {p0.x, y, p0.y}, {p1.x, y, p1.y}, {p2.x, y, p2.y}, {p3.x, y, p3.y}, {0, 1, 0}, color);
    }
}

void AddDisc(engine::Mesh& mesh, Vec2 centerXZ, float radius, float y, Vec4 color, int steps) {
    const std::uint32_t centre = AddVertex(mesh, {centerXZ.x, y, centerXZ.y}, {0, 1, 0}, color);
    for (int i = 0; i < steps; ++i) {
        const Vec2 p = Around(centerXZ, radius, 360.0f * static_cast<float>(i) / static_cast<float>(steps));
        const Vec2 q =
            Around(centerXZ, radius, 360.0f * static_cast<float>(i + 1) / static_cast<float>(steps));
        const std::uint32_t a = AddVertex(mesh, {p.x, y, p.y}, {0, 1, 0}, color);
        const std::uint32_t b = AddVertex(mesh, {q.x, y, q.y}, {0, 1, 0}, color);
        AddTriangle(mesh, centre, a, b);
    }
}

}  // namespace content::shapes
