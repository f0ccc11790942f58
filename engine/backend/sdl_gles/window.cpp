#include "engine/backend/sdl_gles/window.hpp"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <algorithm>
#include <stdexcept>

#include "engine/backend/sdl_gles/raster_threads.hpp"

namespace engine {
namespace {

// A single-sampled window: the renderer multisamples the 3D view in a framebuffer of its own and
// copies it in, which a multisampled window would refuse.
void RequestContext() {
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, 0);
}

std::runtime_error SdlFailure(const std::string& what) {
    return std::runtime_error(what + ": " + SDL_GetError());
}

// Where a shown window opens, and at what size: centred on the first display's usable area, and
// no bigger than it. Hidden windows (screenshots, tests) take the size they ask for.
SDL_Rect OpeningPlace(const WindowOptions& options) {
    SDL_Rect place{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width, options.height};
    SDL_Rect usable;
    if (options.hidden || options.fullscreen || SDL_GetDisplayUsableBounds(0, &usable) != 0) return place;
    const PixelSize size = Window::FitToDisplay({options.width, options.height}, {usable.w, usable.h});
    return {usable.x + (usable.w - size.width) / 2, usable.y + (usable.h - size.height) / 2, size.width,
            size.height};
}

// The largest the window about to open at `place` may grow: the whole display.
PixelSize LargestPixels(const SDL_Rect& place) {
    SDL_DisplayMode mode;
    if (SDL_GetDesktopDisplayMode(0, &mode) == 0) return {mode.w, mode.h};
    return {place.w, place.h};
}

}  // namespace

PixelSize Window::FitToDisplay(PixelSize wanted, PixelSize usable) {
    if (usable.width <= 0 || usable.height <= 0) return wanted;
    const float scale = std::min({1.0f, static_cast<float>(usable.width) / static_cast<float>(wanted.width),
                                  static_cast<float>(usable.height) / static_cast<float>(wanted.height)});
    // The smallest window the game allows, where the display holds it.
    const int width = std::max(static_cast<int>(static_cast<float>(wanted.width) * scale),
                               std::min(kMinWidth, usable.width));
    const int height = std::max(static_cast<int>(static_cast<float>(wanted.height) * scale),
                                std::min(kMinHeight, usable.height));
    return {std::min(width, wanted.width), std::min(height, wanted.height)};
}

Window::Window(const WindowOptions& options) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw SdlFailure("cannot start SDL video");
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;

    RequestContext();
    const SDL_Rect place = OpeningPlace(options);
    // Before the window: making it may start the GL driver.
    ChooseSoftwareRasterThreads(LargestPixels(place));
    window_ = SDL_CreateWindow(options.title.c_str(), place.x, place.y, place.w, place.h, flags);
    if (window_ != nullptr) context_ = SDL_GL_CreateContext(window_);
    if (context_ == nullptr && window_ != nullptr) {
        SDL_DestroyWindow(window_);
        window_ = nullptr;
    }
    if (context_ == nullptr) {
        const std::runtime_error error = SdlFailure("cannot create a window with a GL ES 3.0 context");
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw error;
    }
    vsyncAvailable_ = options.vsync && SDL_GL_SetSwapInterval(1) == 0;
    if (!vsyncAvailable_) SDL_GL_SetSwapInterval(0);
    // Hidden windows (screenshots, tests) take any size they are asked for.
    keepLandscape_ = !options.hidden && options.keepLandscape;
    if (keepLandscape_) SDL_SetWindowMinimumSize(window_, kMinWidth, kMinHeight);
}

Window::~Window() {
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

PixelSize Window::drawableSize() const {
    PixelSize s;
    SDL_GL_GetDrawableSize(window_, &s.width, &s.height);
    return s;
}

PixelSize Window::pointSize() const {
    PixelSize s;
    SDL_GetWindowSize(window_, &s.width, &s.height);
    return s;
}

void Window::SetSize(int width, int height) { SDL_SetWindowSize(window_, width, height); }

bool Window::fullscreen() const { return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0; }

void Window::ToggleFullscreen() {
    SDL_SetWindowFullscreen(window_, fullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

bool Window::minimised() const {
    // Not the hidden flag: screenshots and tests draw into hidden windows.
    return (SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED) != 0;
}

void Window::KeepLandscape() {
    if (!keepLandscape_ || fullscreen()) return;
    const PixelSize now = pointSize();
    const int width =
        std::max({now.width, kMinWidth, static_cast<int>(static_cast<float>(now.height) / kMaxAspect)});
    const int height = std::max(now.height, kMinHeight);
    if (width != now.width || height != now.height) SDL_SetWindowSize(window_, width, height);
}

double Window::refreshHz() const {
    SDL_DisplayMode mode;
    const int display = SDL_GetWindowDisplayIndex(window_);
    if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0) return 0.0;
    return static_cast<double>(mode.refresh_rate);
}

void Window::SetSwapInterval(int interval) {
    if (vsyncAvailable_ && SDL_GL_SetSwapInterval(interval) != 0) SDL_GL_SetSwapInterval(0);
}

void Window::Swap() { SDL_GL_SwapWindow(window_); }

}  // namespace engine
