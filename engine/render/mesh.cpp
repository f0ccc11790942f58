#include "engine/render/mesh.hpp"

namespace engine {

void Mesh::RecalculateNormals() {
    normals.assign(vertices.size(), Vec3(0.0f));
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Vec3& a = vertices[indices[i]];
        const Vec3& b = vertices[indices[i + 1]];
        const Vec3& c = vertices[indices[i + 2]];
        const Vec3 n = glm::cross(b - a, c - a);
        for (std::size_t k = 0; k < 3; ++k) normals[indices[i + k]] += n;
    }
    for (Vec3& n : normals) n = Normalized(n);
    MarkChanged();
}

}  // namespace engine
