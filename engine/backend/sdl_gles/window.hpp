#pragma once
// The SDL window with its GL ES 3.0 context. Sizes come in two units: window points (what SDL
// reports for the mouse) and drawable pixels (what GL renders into); they differ on high-DPI
// screens, and the game always works in drawable pixels.
#include <string>

struct SDL_Window;

namespace engine {

struct WindowOptions {
    std::string title = "Touchline";
    int width = 1280;  // window points
    int height = 720;
    bool fullscreen = false;  // desktop fullscreen
    bool hidden = false;      // for screenshots and tests
    bool vsync = true;
    // Folder holding textures/<path>.png and audio/<path>.wav.
    std::string assetRoot = "assets";
};

struct PixelSize {
    int width = 0;
    int height = 0;
    bool operator==(const PixelSize&) const = default;
};

class Window {
public:
    // Throws std::runtime_error with SDL's message when no window or context can be made.
    explicit Window(const WindowOptions& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    PixelSize drawableSize() const;
    PixelSize pointSize() const;
    bool multisampled() const { return samples_ > 1; }

    void SetSize(int width, int height);  // window points
    void ToggleFullscreen();
    bool fullscreen() const;
    void Swap();

    SDL_Window* sdl() const { return window_; }

private:
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;  // SDL_GLContext
    int samples_ = 0;
};

}  // namespace engine
