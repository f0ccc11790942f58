#pragma once
// What a drawing backend implements. Headless runs attach none.
namespace engine {
class World;
class Renderer {
public:
    virtual ~Renderer() = default;
    // After LateUpdate: draw the 3D scene.
    virtual void DrawScene(World& world) = 0;
    // After the repaint GUI pass: draw its commands over the scene and present the frame.
    virtual void DrawGuiAndPresent(World& world) = 0;
};
}  // namespace engine
