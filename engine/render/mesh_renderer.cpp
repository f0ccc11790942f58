#include "engine/render/mesh_renderer.hpp"

#include "engine/resources/resources.hpp"

namespace engine {

Vec4 MeshRenderer::EffectiveColor() const {
    if (material == nullptr) return color;
    switch (channel) {
        case MaterialChannel::Primary: return material->color;
        case MaterialChannel::Secondary: return material->secondary;
        case MaterialChannel::Tertiary: return material->tertiary;
        case MaterialChannel::Own: return color;
    }
    return color;
}

}  // namespace engine
