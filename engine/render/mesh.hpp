#pragma once
// Triangle meshes the game builds and may deform (the goal net), and the renderer draws.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/math.hpp"

namespace engine {

class Mesh {
public:
    std::string name;
    std::vector<Vec3> vertices;
    std::vector<Vec3> normals;
    std::vector<Vec4> colors;            // optional, one per vertex
    std::vector<std::uint32_t> indices;  // triangles

    // Bumped on every change so a renderer knows to upload the mesh again.
    std::uint64_t version() const { return version_; }
    void MarkChanged() { ++version_; }
    void SetVertices(std::vector<Vec3> v) {
        vertices = std::move(v);
        MarkChanged();
    }
    // Normals from the triangles, each vertex the average of the faces around it.
    void RecalculateNormals();

private:
    std::uint64_t version_ = 1;
};

}  // namespace engine
