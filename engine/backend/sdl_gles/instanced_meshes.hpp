#pragma once
// The scene's mesh draws for one frame, gathered so that instances of one mesh at one decal rank
// go to the GPU as a single instanced call. Each instance's model matrix, normal matrix and
// colour travel in one shared buffer, read by the mesh program as per-instance attributes.
#include <cstddef>
#include <utility>
#include <vector>

#include <GLES3/gl3.h>

#include "engine/backend/sdl_gles/mesh_cache.hpp"
#include "engine/core/math.hpp"

namespace engine {

struct MeshInstance {
    Mat4 model;
    glm::mat3 normalMatrix;  // the inverse transpose of the model's linear part
    Vec4 color;
};

class InstancedMeshes {
public:
    InstancedMeshes();
    ~InstancedMeshes();
    InstancedMeshes(const InstancedMeshes&) = delete;
    InstancedMeshes& operator=(const InstancedMeshes&) = delete;

    void Clear();
    // Joins the call of an earlier shared instance with the same mesh and rank, if there is one;
    // an instance that is not shared (a translucent one, drawn in its own order) gets a call of
    // its own.
    void Add(const GpuMesh& mesh, int decalRank, const MeshInstance& instance, bool shared);
    std::size_t callCount() const { return calls_.size(); }
    // Sends every instance added since Clear to the GPU; call once before Draw.
    void Upload();
    // Issues calls [first, end) with the mesh program in use. Each decal rank is pulled towards
    // the camera by its own polygon offset.
    void Draw(std::size_t first, std::size_t end);
    // Draws the thin triangles' edges (GpuMesh::edgeBuffer) of calls [first, end) as lines,
    // which cover at least a pixel across, however far away.
    void DrawThinEdges(std::size_t first, std::size_t end);

private:
    struct Call {
        const GpuMesh* mesh;
        int decalRank;
        GLsizei first = 0;  // of its instances in the buffer
        GLsizei count = 0;
    };
    // With the mesh's vertex array bound.
    void PointAtInstances(const GpuMesh& mesh, GLsizei first) const;

    std::vector<Call> calls_;
    std::vector<std::pair<std::size_t, MeshInstance>> added_;  // with the call each belongs to
    // Kept from frame to frame, so that each frame reuses their memory.
    using SharedKey = std::pair<const GpuMesh*, int>;
    std::vector<std::pair<SharedKey, std::size_t>> sharedCalls_;  // sorted by key
    std::vector<MeshInstance> instances_;                         // grouped by call
    std::vector<GLsizei> filled_;                                 // of each call, while uploading
    GLuint buffer_ = 0;
};

}  // namespace engine
