#include "engine/backend/sdl_gles/mesh_cache.hpp"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "engine/log/log.hpp"

namespace engine {
namespace {

struct Vertex {
    Vec3 position;
    Vec3 normal;
    Vec4 color;
};

void SetAttribute(GLuint location, GLint components, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, components, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offset));
}

// Two indices an edge, for every triangle whose height over its longest side is below `thin`.
std::vector<std::uint32_t> ThinEdges(const Mesh& mesh, std::size_t count, float thin) {
    std::vector<std::uint32_t> edges;
    const auto corner = [&](std::size_t i) {
        return mesh.indices.empty() ? static_cast<std::uint32_t>(i) : mesh.indices[i];
    };
    for (std::size_t t = 0; t + 2 < count; t += 3) {
        const std::uint32_t a = corner(t), b = corner(t + 1), c = corner(t + 2);
        const Vec3 &pa = mesh.vertices[a], &pb = mesh.vertices[b], &pc = mesh.vertices[c];
        const float longest = std::max({glm::length(pb - pa), glm::length(pc - pb), glm::length(pa - pc)});
        const float twiceArea = glm::length(glm::cross(pb - pa, pc - pa));
        if (longest <= 0.0f || twiceArea / longest >= thin) continue;
        edges.insert(edges.end(), {a, b, b, c, c, a});
    }
    return edges;
}

}  // namespace

MeshCache::~MeshCache() {
    for (auto& [mesh, entry] : entries_) Free(entry.gpu);
}

void MeshCache::Free(GpuMesh& gpu) {
    glDeleteBuffers(1, &gpu.vertexBuffer);
    glDeleteBuffers(1, &gpu.indexBuffer);
    glDeleteBuffers(1, &gpu.edgeBuffer);
    glDeleteVertexArrays(1, &gpu.vertexArray);
    gpu = {};
}

const GpuMesh* MeshCache::Get(const std::shared_ptr<Mesh>& mesh) {
    if (!mesh) return nullptr;
    Entry& entry = entries_[mesh.get()];
    if (entry.owner.lock() != mesh || entry.version != mesh->version()) {
        entry.owner = mesh;
        entry.version = mesh->version();
        Upload(*mesh, entry.gpu);
    }
    return entry.gpu.count > 0 ? &entry.gpu : nullptr;
}

void MeshCache::DropExpired() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.owner.expired()) {
            Free(it->second.gpu);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

void MeshCache::Upload(const Mesh& mesh, GpuMesh& gpu) {
    gpu.count = 0;
    const std::size_t n = mesh.vertices.size();
    if (std::any_of(mesh.indices.begin(), mesh.indices.end(), [n](std::uint32_t i) { return i >= n; })) {
        log_.Error("mesh \"" + mesh.name + "\" has an index past its vertices; it is not drawn");
        return;
    }
    if (n == 0) return;

    // Missing normals face up; missing colours are white, so the renderer's colour shows as is.
    const bool hasNormals = mesh.normals.size() == n;
    const bool hasColors = mesh.colors.size() == n;
    std::vector<Vertex> vertices(n);
    gpu.boundsMin = gpu.boundsMax = mesh.vertices[0];
    gpu.translucentVertices = false;
    for (std::size_t i = 0; i < n; ++i) {
        vertices[i] = {mesh.vertices[i], hasNormals ? mesh.normals[i] : kUp,
                       hasColors ? mesh.colors[i] : Vec4(1.0f)};
        gpu.boundsMin = glm::min(gpu.boundsMin, mesh.vertices[i]);
        gpu.boundsMax = glm::max(gpu.boundsMax, mesh.vertices[i]);
        if (vertices[i].color.a < 0.999f) gpu.translucentVertices = true;
    }

    if (gpu.vertexArray == 0) {
        glGenVertexArrays(1, &gpu.vertexArray);
        glGenBuffers(1, &gpu.vertexBuffer);
        glGenBuffers(1, &gpu.indexBuffer);
    }
    glBindVertexArray(gpu.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(n * sizeof(Vertex)), vertices.data(),
                 GL_DYNAMIC_DRAW);
    SetAttribute(0, 3, offsetof(Vertex, position));
    SetAttribute(1, 3, offsetof(Vertex, normal));
    SetAttribute(2, 4, offsetof(Vertex, color));
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint32_t)), mesh.indices.data(),
                 GL_DYNAMIC_DRAW);
    glBindVertexArray(0);

    gpu.indexed = !mesh.indices.empty();
    gpu.count = static_cast<GLsizei>(gpu.indexed ? mesh.indices.size() - mesh.indices.size() % 3 : n - n % 3);

    // Only flat meshes: painted lines break up far away, while a body's thin parts stand up and
    // face the camera.
    const bool flat = gpu.boundsMax.y - gpu.boundsMin.y < kFlatHeight;
    const std::vector<std::uint32_t> edges =
        flat ? ThinEdges(mesh, static_cast<std::size_t>(gpu.count), kThinTriangle)
             : std::vector<std::uint32_t>{};
    gpu.edgeCount = static_cast<GLsizei>(edges.size());
    if (!edges.empty()) {
        if (gpu.edgeBuffer == 0) glGenBuffers(1, &gpu.edgeBuffer);
        // With no vertex array bound, so the mesh's index buffer stays the triangles'. As an
        // index buffer from the first: WebGL refuses one as indices that began as anything else.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.edgeBuffer);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(edges.size() * sizeof(std::uint32_t)),
                     edges.data(), GL_DYNAMIC_DRAW);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    }
}

}  // namespace engine
