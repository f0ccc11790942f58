#include "engine/backend/sdl_gles/renderer.hpp"

#include <GLES3/gl3.h>

#include <algorithm>
#include <utility>

#include "engine/backend/sdl_gles/gui_painter.hpp"
#include "engine/backend/sdl_gles/image_io.hpp"
#include "engine/backend/sdl_gles/scene_painter.hpp"
#include "engine/backend/sdl_gles/window.hpp"
#include "engine/core/world.hpp"
#include "engine/gui/gui.hpp"
#include "engine/log/log.hpp"

namespace engine {

GlesRenderer::GlesRenderer(Window& window, const std::string& assetRoot, Log& log)
    : window_(window),
      log_(log),
      scene_(std::make_unique<ScenePainter>(log)),
      gui_(std::make_unique<GuiPainter>(assetRoot, log)) {}

GlesRenderer::~GlesRenderer() = default;

void GlesRenderer::DrawScene(World& world) { scene_->Draw(world, window_.drawableSize()); }

void GlesRenderer::DrawGuiAndPresent(World& world) {
    const Screen& screen = world.screen();
    gui_->Draw(world.gui().drawList(), {screen.width, screen.height}, window_.drawableSize());
    if (!capturePath_.empty()) {
        captured_ = SaveScreenshot(std::exchange(capturePath_, {}));
        if (!captured_) log_.Error("cannot write the screenshot");
    }
    window_.Swap();
}

void GlesRenderer::CaptureNextFrame(std::string pngPath) {
    capturePath_ = std::move(pngPath);
    captured_ = false;
}

bool GlesRenderer::SaveScreenshot(const std::string& pngPath) const {
    const PixelSize size = window_.drawableSize();
    RgbaImage image{size.width, size.height, {}};
    const std::size_t row = static_cast<std::size_t>(size.width) * 4;
    std::vector<unsigned char> bottomUp(row * static_cast<std::size_t>(size.height));
    while (glGetError() != GL_NO_ERROR) {
    }
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, size.width, size.height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    if (glGetError() != GL_NO_ERROR) return false;
    image.pixels.resize(bottomUp.size());
    for (int y = 0; y < size.height; ++y) {
        const auto src = bottomUp.begin() + static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(y));
        std::copy_n(src, row, image.pixels.begin() + static_cast<std::ptrdiff_t>(row * (size.height - 1 - y)));
    }
    // What is on screen is opaque, whatever blending left in the alpha channel.
    for (std::size_t i = 3; i < image.pixels.size(); i += 4) image.pixels[i] = 255;
    return SavePng(pngPath, image);
}

}  // namespace engine
