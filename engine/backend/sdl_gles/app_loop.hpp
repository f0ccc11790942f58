#pragma once
// The two ways the app runs a world through the window backend. Both shut everything down on
// the way out, also after an error, and report errors to the world's log with SDL's message.
#include <string>

#include "engine/backend/sdl_gles/window.hpp"

namespace engine {

class World;

// Runs frames with the real frame time as dt until the window is closed. Returns 0, or 1 when
// there is no window to be had.
int RunWindowed(World& world, const WindowOptions& options);

// What RenderFrames returns when a quit request (Ctrl+C, SIGTERM) stopped it, as a shell reports
// a run ended by SIGINT.
inline constexpr int kRenderInterrupted = 130;

// Renders `frames` frames of `dt` seconds each in a hidden window of width x height points and
// saves the last one to `pngPath`. Returns 0 when the picture was written, kRenderInterrupted when
// a quit request came first, 1 on any other failure; `why` (when given) then names the cause.
int RenderFrames(World& world, int frames, int width, int height, const std::string& pngPath,
                 float dt = 1.0f / 60.0f, const std::string& assetRoot = WindowOptions{}.assetRoot,
                 std::string* why = nullptr);

}  // namespace engine
