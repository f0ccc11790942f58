#pragma once
// The SDL window with its GL ES 3.0 context. Sizes come in two units: window points (what SDL
// reports for the mouse) and drawable pixels (what GL renders into); they differ on high-DPI
// screens, and the game always works in drawable pixels.
#include <string>
#include <utility>

#include "engine/scene/load_pacing.hpp"

struct SDL_Window;

namespace engine {

struct WindowOptions {
    std::string title = "Touchline";
    int width = 1280;  // window points
    int height = 720;
    bool fullscreen = false;  // desktop fullscreen
    bool hidden = false;      // for screenshots and tests
    bool vsync = true;
    // Whether a window the user resizes is kept landscape and at least kMinWidth x kMinHeight;
    // not for a browser page, whose canvas the page sizes.
    bool keepLandscape = true;
    // Most pictures a second (to spare a battery); 0 for one every game frame.
    int drawCap = 0;
    // Samples per pixel of the 3D view, for smooth edges and far lines that hold together;
    // below 2, none. The driver may offer fewer.
    int multisamples = 4;
    // The 3D view's size over the window's, along each side, from 0.25 to 1: below 1 it is drawn
    // smaller and scaled up, for a slow GPU. The GUI is always drawn at full size.
    float renderScale = 1.0f;
    // On a software renderer, the 3D view's size chosen from what frames cost to draw
    // (AdaptiveViewScale), from full size down, instead of renderScale; a GPU keeps renderScale.
    bool adaptiveRenderScale = false;
    // How a background scene load runs beside the frames: on a worker flat out, or, where there
    // are no threads (a browser page), one asset a frame on the frame thread.
    LoadPacing loadPacing = LoadPacing::Free;
    // Folder holding textures/<path>.png and audio/<path>.wav.
    std::string assetRoot = "assets";

    // A hidden window that draws as fast as it can, for screenshots, tests and benchmarks.
    static WindowOptions Hidden(int width, int height, std::string assetRoot) {
        WindowOptions options;
        options.width = width;
        options.height = height;
        options.hidden = true;
        options.vsync = false;
        options.assetRoot = std::move(assetRoot);
        return options;
    }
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

    void SetSize(int width, int height);  // window points
    void ToggleFullscreen();
    bool fullscreen() const;
    bool minimised() const;
    // Brings a window resized to a portrait or too small a shape back to the smallest landscape
    // one that holds it.
    void KeepLandscape();
    void Swap();

    // Whether the driver takes a swap interval at all, and the display's refresh (0: unknown).
    bool vsyncAvailable() const { return vsyncAvailable_; }
    double refreshHz() const;
    // Display refreshes to wait for at each swap; 0 for none.
    void SetSwapInterval(int interval);

    // Smallest window, in points, and the tallest shape (height over width) it may take.
    static constexpr int kMinWidth = 800;
    static constexpr int kMinHeight = 480;
    static constexpr float kMaxAspect = 0.8f;  // 4:3 and a little over; phones are far wider

    // The size a window asked for at `wanted` opens at on a display whose usable area (less
    // task bars and docks) is `usable`: the same shape, shrunk until it fits, and never grown.
    static PixelSize FitToDisplay(PixelSize wanted, PixelSize usable);

    SDL_Window* sdl() const { return window_; }

private:
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;  // SDL_GLContext
    bool vsyncAvailable_ = false;
    bool keepLandscape_ = false;
};

}  // namespace engine
