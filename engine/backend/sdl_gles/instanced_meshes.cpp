#include "engine/backend/sdl_gles/instanced_meshes.hpp"

#include <algorithm>
#include <cstddef>

namespace engine {
namespace {

// The per-instance attribute locations of shaders::kMeshVertex.
constexpr GLuint kModelLocation = 3;         // four columns
constexpr GLuint kNormalMatrixLocation = 7;  // three columns
constexpr GLuint kColorLocation = 10;

void SetInstanceAttribute(GLuint location, GLint components, std::size_t offset) {
    glVertexAttribPointer(location, components, GL_FLOAT, GL_FALSE, sizeof(MeshInstance),
                          reinterpret_cast<const void*>(offset));
}

}  // namespace

InstancedMeshes::InstancedMeshes() { glGenBuffers(1, &buffer_); }

InstancedMeshes::~InstancedMeshes() { glDeleteBuffers(1, &buffer_); }

void InstancedMeshes::Clear() {
    calls_.clear();
    added_.clear();
    sharedCalls_.clear();
}

void InstancedMeshes::Add(const GpuMesh& mesh, int decalRank, const MeshInstance& instance, bool shared) {
    std::size_t call = calls_.size();
    if (shared) {
        const SharedKey key{&mesh, decalRank};
        const auto at =
            std::lower_bound(sharedCalls_.begin(), sharedCalls_.end(), key,
                             [](const auto& entry, const SharedKey& k) { return entry.first < k; });
        if (at != sharedCalls_.end() && at->first == key) {
            call = at->second;
        } else {
            sharedCalls_.insert(at, {key, call});
        }
    }
    if (call == calls_.size()) calls_.push_back({&mesh, decalRank});
    ++calls_[call].count;
    added_.emplace_back(call, instance);
}

void InstancedMeshes::Upload() {
    GLsizei next = 0;
    for (Call& call : calls_) {
        call.first = next;
        next += call.count;
    }
    instances_.resize(added_.size());
    filled_.assign(calls_.size(), 0);
    for (const auto& [call, instance] : added_) {
        instances_[static_cast<std::size_t>(calls_[call].first + filled_[call]++)] = instance;
    }
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances_.size() * sizeof(MeshInstance)),
                 instances_.data(), GL_STREAM_DRAW);
}

// Each call starts at its own place in the buffer, so the pointers change from call to call;
// the rest of the layout stays in the mesh's vertex array. A browser checks every GL call, and
// this halves the calls a frame.
void InstancedMeshes::PointAtInstances(const GpuMesh& mesh, GLsizei first) const {
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    if (!mesh.instanceAttributesOn) {
        mesh.instanceAttributesOn = true;
        for (GLuint location = kModelLocation; location <= kColorLocation; ++location) {
            glEnableVertexAttribArray(location);
            glVertexAttribDivisor(location, 1);
        }
    }
    const std::size_t base = static_cast<std::size_t>(first) * sizeof(MeshInstance);
    for (GLuint column = 0; column < 4; ++column) {
        SetInstanceAttribute(kModelLocation + column, 4,
                             base + offsetof(MeshInstance, model) + column * sizeof(Vec4));
    }
    for (GLuint column = 0; column < 3; ++column) {
        SetInstanceAttribute(kNormalMatrixLocation + column, 3,
                             base + offsetof(MeshInstance, normalMatrix) + column * sizeof(Vec3));
    }
    SetInstanceAttribute(kColorLocation, 4, base + offsetof(MeshInstance, color));
}

void InstancedMeshes::Draw(std::size_t first, std::size_t end) {
    for (std::size_t i = first; i < end; ++i) {
        const Call& call = calls_[i];
        const float rank = static_cast<float>(call.decalRank);
        glPolygonOffset(-1.0f * rank, -2.0f * rank);
        glBindVertexArray(call.mesh->vertexArray);
        PointAtInstances(*call.mesh, call.first);
        if (call.mesh->indexed) {
            glDrawElementsInstanced(GL_TRIANGLES, call.mesh->count, GL_UNSIGNED_INT, nullptr, call.count);
        } else {
            glDrawArraysInstanced(GL_TRIANGLES, 0, call.mesh->count, call.count);
        }
    }
}

}  // namespace engine

namespace engine {

void InstancedMeshes::DrawThinEdges(std::size_t first, std::size_t end) {
    for (std::size_t i = first; i < end; ++i) {
        const Call& call = calls_[i];
        if (call.mesh->edgeCount == 0) continue;
        glBindVertexArray(call.mesh->vertexArray);
        PointAtInstances(*call.mesh, call.first);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, call.mesh->edgeBuffer);
        glDrawElementsInstanced(GL_LINES, call.mesh->edgeCount, GL_UNSIGNED_INT, nullptr, call.count);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, call.mesh->indexBuffer);
    }
}

}  // namespace engine
