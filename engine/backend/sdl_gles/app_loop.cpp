#include "engine/backend/sdl_gles/app_loop.hpp"

#include <SDL.h>

#include <algorithm>
#include <exception>

#include "engine/backend/sdl_gles/window_backend.hpp"
#include "engine/core/world.hpp"
#include "engine/log/log.hpp"

namespace engine {
namespace {

// Longest step the world is given after a stall (a dragged window, a breakpoint).
constexpr double kMaxFrameSeconds = 0.1;

}  // namespace

int RunWindowed(World& world, const WindowOptions& options) {
    try {
        WindowBackend backend(world, options);
        const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
        Uint64 last = SDL_GetPerformanceCounter();
        while (backend.PumpEvents()) {
            const Uint64 now = SDL_GetPerformanceCounter();
            const double seconds = static_cast<double>(now - last) / frequency;
            last = now;
            backend.Frame(static_cast<float>(std::clamp(seconds, 0.0, kMaxFrameSeconds)));
        }
        return 0;
    } catch (const std::exception& e) {
        world.log().Error(e.what());
        return 1;
    }
}

int RenderFrames(World& world, int frames, int width, int height, const std::string& pngPath, float dt,
                 const std::string& assetRoot, std::string* why) {
    auto fail = [why](int status, std::string text) {
        if (why != nullptr) *why = std::move(text);
        return status;
    };
    try {
        WindowBackend backend(world, WindowOptions::Hidden(width, height, assetRoot));
        for (int i = 0; i < frames; ++i) {
            // Ctrl+C and SIGTERM reach SDL as a quit event: stop at once, as the window does.
            if (!backend.PumpEvents()) return fail(kRenderInterrupted, "interrupted");
            if (i == frames - 1) backend.renderer().CaptureNextFrame(pngPath);
            backend.Frame(dt);
        }
        if (frames <= 0) return fail(1, "no frames to render");
        if (!backend.renderer().captureSucceeded()) {
            return fail(1, "cannot write " + pngPath + ": " + backend.renderer().captureError());
        }
        return 0;
    } catch (const std::exception& e) {
        world.log().Error(e.what());
        return fail(
            1, std::string("no window to render in (is there a display, or SDL_VIDEODRIVER=offscreen?): ") +
                   e.what());
    }
}

}  // namespace engine
