#pragma once
// The engine's renderer on GL ES 3.0: the 3D scene, then the GUI over it, then the swap.
#include <memory>
#include <string>

#include "engine/render/renderer.hpp"

namespace engine {

class GuiPainter;
class Log;
class ScenePainter;
class Window;

class GlesRenderer final : public Renderer {
public:
    // Needs the window's context current. Throws std::runtime_error when a shader fails.
    GlesRenderer(Window& window, const std::string& assetRoot, Log& log);
    ~GlesRenderer() override;
    GlesRenderer(const GlesRenderer&) = delete;
    GlesRenderer& operator=(const GlesRenderer&) = delete;

    void DrawScene(World& world) override;
    void DrawGuiAndPresent(World& world) override;

    // Writes what has been drawn so far, top row first, to a PNG. Between drawing and the swap
    // only: after the swap the back buffer's content is undefined.
    bool SaveScreenshot(const std::string& pngPath) const;
    // Saves the next frame just before it is presented; captureSucceeded() tells how it went.
    void CaptureNextFrame(std::string pngPath);
    bool captureSucceeded() const { return captured_; }

    const ScenePainter& scene() const { return *scene_; }

private:
    Window& window_;
    Log& log_;
    std::unique_ptr<ScenePainter> scene_;
    std::unique_ptr<GuiPainter> gui_;
    std::string capturePath_;
    bool captured_ = false;
};

}  // namespace engine
