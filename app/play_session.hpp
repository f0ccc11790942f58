#pragma once
// One run of the playable game, on the heap: the store, the world with its scenes, and the
// window. A loop steps it; which loop is the platform's: the desktop's paced loop, or a
// browser's animation frames, whose callback returns after each frame (the stack unwinds, so
// nothing of the game may live on it).
#include <functional>
#include <memory>

#include "app/cli.hpp"
#include "engine/backend/sdl_gles/window_backend.hpp"
#include "engine/core/world.hpp"
#include "engine/store/store.hpp"

namespace touchline::app {

// What the platform gives a session: its store (opened once the world's log exists, so that
// the platform may first point the log at a file) and its window.
struct PlayPlatform {
    std::function<std::unique_ptr<engine::Store>(engine::Log&)> openStore;
    engine::WindowOptions window;
};

class PlaySession {
public:
    // Throws std::runtime_error when no window can be had; the error is in the world's log too.
    PlaySession(const PlayCommand& cmd, PlayPlatform platform);
    ~PlaySession();
    PlaySession(const PlaySession&) = delete;
    PlaySession& operator=(const PlaySession&) = delete;

    // True while nothing on screen needs a fast picture: a menu, a paused or finished match.
    bool idle() const;
    // Most pictures a second the player asked for (the saved setting); 0 for one a game frame.
    int drawCap() const { return drawCap_; }

    engine::World& world() { return *world_; }
    engine::Store& store() { return *store_; }
    engine::WindowBackend& backend() { return *backend_; }

private:
    // First, so that it outlives the world that writes to it as its scene is torn down.
    std::unique_ptr<engine::Store> store_;
    std::unique_ptr<engine::World> world_;
    std::unique_ptr<engine::WindowBackend> backend_;
    int drawCap_ = 0;
};

}  // namespace touchline::app
