#include "engine/backend/sdl_gles/renderer.hpp"

#include <GLES3/gl3.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <utility>

#include "engine/backend/sdl_gles/gl_renderer_name.hpp"
#include "engine/backend/sdl_gles/gui_painter.hpp"
#include "engine/backend/sdl_gles/image_io.hpp"
#include "engine/backend/sdl_gles/scene_painter.hpp"
#include "engine/backend/sdl_gles/scene_target.hpp"
#include "engine/backend/sdl_gles/window.hpp"
#include "engine/core/world.hpp"
#include "engine/gui/gui.hpp"
#include "engine/log/log.hpp"
#include "engine/render/picture_change.hpp"
#include "engine/resources/resources.hpp"

namespace engine {

namespace {

const char* Describe(SceneTarget::Smoothing smoothing) {
    switch (smoothing) {
        case SceneTarget::Smoothing::Multisample: return "multisampled";
        case SceneTarget::Smoothing::None: break;
    }
    return "not smoothed";
}

}  // namespace

GlesRenderer::GlesRenderer(Window& window, const std::string& assetRoot, Log& log, int multisamples,
                           float renderScale, bool adaptiveScale)
    : window_(window),
      log_(log),
      glRenderer_(GlRendererName()),
      softwareRenderer_(IsSoftwareRenderer(glRenderer_)),
      target_(std::make_unique<SceneTarget>(multisamples, softwareRenderer_, renderScale)),
      scene_(std::make_unique<ScenePainter>(log)),
      gui_(std::make_unique<GuiPainter>(assetRoot, log)) {
    if (adaptiveScale && softwareRenderer_) adaptiveScale_.emplace();
    char line[256];
    std::snprintf(line, sizeof line, "renderer: %s; 3D view at %.2f of the window%s, edges %s",
                  glRenderer_.c_str(), static_cast<double>(target_->renderScale()),
                  adaptiveScale_ ? " to begin with, then as frames allow" : "",
                  Describe(target_->smoothing()));
    log_.Info(line);
}

GlesRenderer::~GlesRenderer() {
    // One line a run, for measuring the window from outside (scripts/measure-window.sh).
    char line[160];
    std::snprintf(line, sizeof line,
                  "renderer: %lld frames presented in %.2f s, 99 %% of gaps up to %.1f ms, the slowest after "
                  "the first %.1f ms",
                  static_cast<long long>(gaps_.pictures()), gaps_.spanSeconds(), gaps_.PercentileMs(0.99),
                  gaps_.slowestMs());
    log_.Info(line);
}

void GlesRenderer::DrawScene(World& world) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    gui_->Prepare(world.resources(), window_.drawableSize());
    // A busy screen is presented whatever it shows: only a still one is fingerprinted.
    scene_->Prepare(world, presentOnlyChanges_);
}

void GlesRenderer::DrawGuiAndPresent(World& world) {
    const Screen& screen = world.screen();
    const PixelSize drawable = window_.drawableSize();
    PictureFingerprint fingerprint;
    if (presentOnlyChanges_) {
        fingerprint.Add(scene_->fingerprint());
        fingerprint.Add(static_cast<std::uint64_t>(world.resources().generation()));
        fingerprint.Add(screen.width);
        fingerprint.Add(screen.height);
        fingerprint.Add(drawable.width);
        fingerprint.Add(drawable.height);
        fingerprint.Add(world.gui().drawList());
        if (!capturePending_ && !picture_.Differs(fingerprint.value())) return;
    }

    const auto drawStart = std::chrono::steady_clock::now();
    const PixelSize view = target_->Bind(drawable);
    scene_->Paint(view, target_->smoothing() == SceneTarget::Smoothing::None);
    target_->Resolve();
    gui_->Draw(world.gui().drawList(), {screen.width, screen.height}, drawable);
    if (capturePending_) {
        capturePending_ = false;
        std::optional<RgbaImage> frame = ReadPixels();
        captureError_ = !frame.has_value()     ? "cannot read the frame back from the GPU"
                        : capturePath_.empty() ? ""
                                               : SavePng(capturePath_, *frame);
        captured_ = captureError_.empty();
        if (!captured_) log_.Error("cannot capture the frame to " + capturePath_ + ": " + captureError_);
        frame_ = frame ? std::move(*frame) : RgbaImage{};
    }
    window_.Swap();
    // After a busy picture the next still one is drawn, whatever the last still one was.
    if (presentOnlyChanges_) {
        picture_.Presented(fingerprint.value());
    } else {
        picture_.Forget();
    }
    CountPresent();
    AdaptScale(drawStart);
}

void GlesRenderer::AdaptScale(std::chrono::steady_clock::time_point drawStart) {
    if (!adaptiveScale_) return;
    // A software renderer finishes the picture before the swap returns: this is all it cost.
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - drawStart).count();
    if (!adaptiveScale_->Add(ms)) return;
    target_->SetRenderScale(adaptiveScale_->scale());
    char line[96];
    std::snprintf(line, sizeof line, "renderer: 3D view now at %.2f of the window",
                  static_cast<double>(target_->renderScale()));
    log_.Info(line);
}

void GlesRenderer::CountPresent() {
    gaps_.Presented(
        std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count());
}

void GlesRenderer::CaptureNextFrame(std::string pngPath) {
    capturePending_ = true;
    capturePath_ = std::move(pngPath);
    captured_ = false;
}

void GlesRenderer::Finish() const { glFinish(); }

std::optional<RgbaImage> GlesRenderer::ReadPixels() const {
    const PixelSize size = window_.drawableSize();
    RgbaImage image{size.width, size.height, {}};
    const std::size_t row = static_cast<std::size_t>(size.width) * 4;
    std::vector<unsigned char> bottomUp(row * static_cast<std::size_t>(size.height));
    while (glGetError() != GL_NO_ERROR) {
    }
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, size.width, size.height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    if (glGetError() != GL_NO_ERROR) return std::nullopt;
    image.pixels.resize(bottomUp.size());
    for (int y = 0; y < size.height; ++y) {
        const auto src = bottomUp.begin() + static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(y));
        std::copy_n(src, row,
                    image.pixels.begin() + static_cast<std::ptrdiff_t>(row * (size.height - 1 - y)));
    }
    // What is on screen is opaque, whatever blending left in the alpha channel.
    for (std::size_t i = 3; i < image.pixels.size(); i += 4) image.pixels[i] = 255;
    return image;
}

}  // namespace engine
