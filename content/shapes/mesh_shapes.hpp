#pragma once
// Low-poly meshes the scenes are built from. Every mesh comes with outward normals; colours are
// per vertex (white unless given), so a renderer's colour or kit material tints them.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/math.hpp"
#include "engine/render/mesh.hpp"
#include "engine/resources/resources.hpp"

namespace content::shapes {

using engine::Vec2;
using engine::Vec3;
using engine::Vec4;

// The mesh kept in `resources` under "Meshes/<name>": made by `make` the first time it is asked
// for (on a loading thread, or by the builder itself), then shared by everything that draws it.
std::shared_ptr<engine::Mesh> SharedMesh(engine::Resources& resources, const std::string& name,
                                         const std::function<std::shared_ptr<engine::Mesh>()>& make);

// An axis-aligned box of `size` centred on `center`, flat-shaded.
std::shared_ptr<engine::Mesh> Box(std::string name, Vec3 size, Vec3 center = Vec3(0.0f));

// A tapered prism hanging from the origin down -y by `length` (a limb below its joint), its
// radius going from `top` to `bottom`, with `sides` faces and flat caps. Smooth-shaded sides.
std::shared_ptr<engine::Mesh> Limb(std::string name, float length, float top, float bottom, int sides = 8);

// A sphere of `radius` centred on `center`, `rings` bands from pole to pole and `segments` around.
std::shared_ptr<engine::Mesh> Sphere(std::string name, float radius, int rings = 8, int segments = 12,
                                     Vec3 center = Vec3(0.0f));

// Flat pieces added to one mesh, all facing +y at height `y`.
void AddQuad(engine::Mesh& mesh, Vec2 minXZ, Vec2 maxXZ, float y, Vec4 color = Vec4(1.0f));
// A ring band of `width` around (cx, cz) with radius `radius` measured to the band's middle,
// from `fromDegrees` to `toDegrees` (0 is +z, 90 is +x).
void AddArc(engine::Mesh& mesh, Vec2 centerXZ, float radius, float width, float fromDegrees, float toDegrees,
            float y, Vec4 color = Vec4(1.0f), int steps = 48);
// A filled disc.
void AddDisc(engine::Mesh& mesh, Vec2 centerXZ, float radius, float y, Vec4 color = Vec4(1.0f),
             int steps = 16);
// A box added to a mesh (for meshes made of many boxes, like a stand).
void AddBox(engine::Mesh& mesh, Vec3 size, Vec3 center, Vec4 color = Vec4(1.0f));
// A flat parallelogram with corners origin, origin + side, origin + side + up and origin + up,
// facing the way cross(side, up) points (for faces that are not horizontal, like a stand's risers).
void AddPanel(engine::Mesh& mesh, Vec3 origin, Vec3 side, Vec3 up, Vec4 color = Vec4(1.0f));

}  // namespace content::shapes
