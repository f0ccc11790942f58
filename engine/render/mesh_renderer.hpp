#pragma once
// Draws a mesh at its object's transform with a material.
#include <memory>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace engine {

class Mesh;
class Material;

// Which of the material's colours a part is painted with: a kit has shirt, shorts and socks.
enum class MaterialChannel { Primary, Secondary, Tertiary, Own };

class MeshRenderer : public Component {
public:
    MeshRenderer() : Component(NoFrameCallbacks{}) {}
    std::shared_ptr<Mesh> mesh;
    // Null, or a material whose colours win over `color`.
    const Material* material = nullptr;
    MaterialChannel channel = MaterialChannel::Primary;
    Vec4 color{1.0f};  // used when there is no material, or with MaterialChannel::Own
    bool castsBlobShadow = false;

    Vec4 EffectiveColor() const;
};

}  // namespace engine
