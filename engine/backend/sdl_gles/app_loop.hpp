#pragma once
// The two ways the app runs a world through the window backend. Both shut everything down on
// the way out, also after an error, and report errors to the world's log with SDL's message.
#include <functional>
#include <string>

#include "engine/backend/sdl_gles/window.hpp"
#include "engine/backend/sdl_gles/window_backend.hpp"

namespace engine {

class World;

// Asked once a loop: true while nothing on screen needs a fast picture (a pause, a menu), so the
// loop sleeps through its waits and draws a few pictures a second.
using IdleCheck = std::function<bool()>;

// Runs game frames of kGameStep seconds at kGameRate a second of real time, whatever the
// display does, drawing at most `drawCap` pictures a second (0: one a game frame), until the
// window is closed. Returns 0, or 1 after an error (logged).
int RunWindowed(WindowBackend& backend, int drawCap, const IdleCheck& idle = {});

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
