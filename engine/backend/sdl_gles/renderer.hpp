#pragma once
// The engine's renderer on GL ES 3.0: the 3D scene, then the GUI over it, then the swap.
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/backend/sdl_gles/image_io.hpp"
#include "engine/loop/frame_gaps.hpp"
#include "engine/render/adaptive_view_scale.hpp"
#include "engine/render/picture_change.hpp"
#include "engine/render/renderer.hpp"

namespace engine {

class GuiPainter;
class Log;
class ScenePainter;
class SceneTarget;
class Window;

class GlesRenderer final : public Renderer {
public:
    // Needs the window's context current. Throws std::runtime_error when a shader fails.
    // `multisamples`, `renderScale` and `adaptiveScale` as in WindowOptions.
    GlesRenderer(Window& window, const std::string& assetRoot, Log& log, int multisamples,
                 float renderScale = 1.0f, bool adaptiveScale = false);
    ~GlesRenderer() override;
    GlesRenderer(const GlesRenderer&) = delete;
    GlesRenderer& operator=(const GlesRenderer&) = delete;

    // The scene is only gathered here; it is drawn with the GUI, once the frame's whole picture
    // is known.
    void DrawScene(World& world) override;
    void DrawGuiAndPresent(World& world) override;
    // While on, a frame whose picture is the one last presented is neither drawn nor presented.
    void SetPresentOnlyChanges(bool on) { presentOnlyChanges_ = on; }
    // The screen lost its picture (exposed, resized): the next frame is presented whatever it is.
    void ForgetPresented() { picture_.Forget(); }
    // Pictures presented so far.
    std::int64_t presented() const { return gaps_.pictures(); }

    // What has been drawn so far, top row first, or null when GL cannot read it back. Between
    // drawing and the swap only: after the swap the back buffer's content is undefined.
    std::optional<RgbaImage> ReadPixels() const;
    // Keeps the next frame, read just before it is presented, in capturedFrame(), and writes it
    // to a PNG too when given a path; captureSucceeded() tells how it went.
    void CaptureNextFrame(std::string pngPath = {});
    bool captureSucceeded() const { return captured_; }
    const std::string& captureError() const { return captureError_; }
    const RgbaImage& capturedFrame() const { return frame_; }
    // Waits until everything submitted so far is drawn: for timing whole frames.
    void Finish() const;

    const ScenePainter& scene() const { return *scene_; }
    const SceneTarget& target() const { return *target_; }

private:
    void CountPresent();
    void AdaptScale(std::chrono::steady_clock::time_point drawStart);

    Window& window_;
    Log& log_;
    const std::string glRenderer_;  // asked once: in a page it is a call into the browser
    const bool softwareRenderer_;
    std::unique_ptr<SceneTarget> target_;
    std::unique_ptr<ScenePainter> scene_;
    std::unique_ptr<GuiPainter> gui_;
    bool capturePending_ = false;
    std::string capturePath_;
    bool captured_ = false;
    std::string captureError_;
    RgbaImage frame_;
    FrameGaps gaps_;
    bool presentOnlyChanges_ = false;
    PictureChange picture_;
    std::optional<AdaptiveViewScale> adaptiveScale_;  // on a software renderer, when asked for
};

}  // namespace engine
