#include "engine/backend/sdl_gles/app_loop.hpp"

#include <exception>
#include <string>

#include "engine/backend/sdl_gles/window_backend.hpp"
#include "engine/core/world.hpp"
#include "engine/log/log.hpp"
#include "engine/loop/frame_clock.hpp"
#include "engine/loop/frame_pacer.hpp"

namespace engine {

int RunWindowed(WindowBackend& backend, int drawCap, const IdleCheck& idle) {
    World& world = backend.world();
    try {
        Window& window = backend.window();
        SteadyFrameClock clock;
        FramePacer pacer(clock, {kGameRate, drawCap, window.refreshHz(), window.vsyncAvailable()});
        int swapInterval = pacer.swapInterval();
        window.SetSwapInterval(swapInterval);
        world.log().Info(pacer.lockedToDisplay()
                             ? "frames paced by the display, swap interval " + std::to_string(swapInterval)
                             : std::string("frames paced by the clock"));
        while (backend.PumpEvents()) {
            // A still screen is looked at slowly, but at once when the player does something, and
            // drawn only when its picture changed.
            const bool idleScreen = idle && idle();
            const bool still = window.minimised() || (idleScreen && !backend.inputArrived());
            const FramePlan plan = pacer.Next(still);
            backend.RunGameFrames(plan.gameFrames, plan.draw, idleScreen);
            if (plan.draw) pacer.Presented();
            if (pacer.swapInterval() != swapInterval) {
                swapInterval = pacer.swapInterval();
                window.SetSwapInterval(swapInterval);
                world.log().Info("the display does not keep 60 frames a second: frames paced by the clock");
            }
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
