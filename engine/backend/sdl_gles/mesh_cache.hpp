#pragma once
// GPU copies of the game's meshes, keyed by the mesh and re-uploaded when its version changes.
// A copy whose mesh has gone is freed by DropExpired.
#include <cstdint>
#include <memory>
#include <unordered_map>

#include <GLES3/gl3.h>

#include "engine/core/math.hpp"
#include "engine/render/mesh.hpp"

namespace engine {

class Log;

struct GpuMesh {
    GLuint vertexArray = 0;
    GLuint vertexBuffer = 0;
    GLuint indexBuffer = 0;
    GLsizei count = 0;  // indices (or vertices, for a mesh without indices) to draw
    bool indexed = false;
    Vec3 boundsMin{0.0f};  // local space
    Vec3 boundsMax{0.0f};
    bool translucentVertices = false;  // some vertex colour has alpha below 1
    // The edges of a flat mesh's triangles narrower than kThinTriangle (a painted line), for
    // drawing as lines where no multisampling keeps sub-pixel triangles from breaking up.
    GLuint edgeBuffer = 0;
    GLsizei edgeCount = 0;  // indices, two an edge
    // Whether the vertex array reads the per-instance attributes yet: switched on and given
    // their divisor by the first instanced draw, once, as they are the array's own state.
    mutable bool instanceAttributesOn = false;
};

class MeshCache {
public:
    static constexpr float kThinTriangle = 0.25f;  // in the mesh's own units
    static constexpr float kFlatHeight = 0.001f;
    explicit MeshCache(Log& log) : log_(log) {}
    ~MeshCache();
    MeshCache(const MeshCache&) = delete;
    MeshCache& operator=(const MeshCache&) = delete;

    // The uploaded copy, brought up to date first; null when the mesh has nothing to draw.
    const GpuMesh* Get(const std::shared_ptr<Mesh>& mesh);
    void DropExpired();
    std::size_t size() const { return entries_.size(); }

private:
    struct Entry {
        std::weak_ptr<Mesh> owner;  // tells a new mesh at a reused address from the old one
        std::uint64_t version = 0;
        GpuMesh gpu;
    };
    void Upload(const Mesh& mesh, GpuMesh& gpu);
    static void Free(GpuMesh& gpu);

    Log& log_;
    std::unordered_map<const Mesh*, Entry> entries_;
};

}  // namespace engine
