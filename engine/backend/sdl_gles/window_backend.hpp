#pragma once
// Everything a world needs to run in a window, put together and hooked into the world: SDL,
// the window and its context, the renderer, the audio device, OS input and the file loaders
// for textures and sounds. Unhooked and shut down, in order, when it goes.
#include <cstddef>
#include <memory>

#include "engine/backend/sdl_gles/platform_input.hpp"
#include "engine/backend/sdl_gles/renderer.hpp"
#include "engine/backend/sdl_gles/window.hpp"
#include "engine/core/screen.hpp"

namespace engine {

class World;

inline constexpr double kGameRate = 60.0;
inline constexpr float kGameStep = static_cast<float>(1.0 / kGameRate);

class WindowBackend {
public:
    // Throws std::runtime_error, with SDL's message, when there is no window to be had.
    WindowBackend(World& world, const WindowOptions& options);
    ~WindowBackend();
    WindowBackend(const WindowBackend&) = delete;
    WindowBackend& operator=(const WindowBackend&) = delete;

    // Feeds pending OS events to the world's input. False once the user or the game asked to quit.
    bool PumpEvents();
    // Whether the last PumpEvents brought any input: the player is doing something.
    bool inputArrived() const { return inputArrived_; }
    // One world frame of `dt` seconds with world.screen() at the drawable size; drawn and
    // presented unless `draw` is false (a frame the pacer skips, or a minimised window), or
    // `onlyIfChanged` is true and the picture is the one on the screen already.
    void Frame(float dt, bool draw = true, bool onlyIfChanged = false);
    // `gameFrames` frames of one game step each, only the last of them drawn (when `draw`);
    // stops early once the game asks to quit.
    void RunGameFrames(int gameFrames, bool draw, bool onlyIfChanged = false);

    // The bands of the window a phone's notch and corners take, in window points (a page's CSS
    // pixels); world.screen().safe holds them in drawable pixels from the next frame on.
    void SetSafeInsets(const SafeInsets& points);

    World& world() { return world_; }
    Window& window() { return *window_; }
    GlesRenderer& renderer() { return *renderer_; }
    PlatformInput& input() { return input_; }

private:
    struct SdlLibrary {
        SdlLibrary();
        ~SdlLibrary();
    };
    void SyncSurface();
    // Decodes every sound the resources hold whenever they hold new ones, so that a sound's first
    // play (a goal's cheer) does not stall its frame.
    void PrepareSounds();

    World& world_;
    SdlLibrary sdl_;  // first in, last out
    std::unique_ptr<Window> window_;
    std::unique_ptr<GlesRenderer> renderer_;
    PlatformInput input_;
    bool inputArrived_ = false;
    SafeInsets safePoints_;
    std::size_t preparedGeneration_ = 0;
};

}  // namespace engine
