#include "engine/backend/sdl_gles/window_backend.hpp"

#include <SDL.h>

#include <stdexcept>

#include "engine/audio/audio.hpp"
#include "engine/audio/no_sound_notice.hpp"
#include "engine/backend/sdl_gles/audio_device.hpp"
#include "engine/backend/sdl_gles/heap_reuse.hpp"
#include "engine/backend/sdl_gles/texture_cache.hpp"
#include "engine/core/world.hpp"
#include "engine/log/log.hpp"
#include "engine/resources/asset_files.hpp"
#include "engine/resources/resources.hpp"
#include "engine/scene/scene_manager.hpp"

namespace engine {

WindowBackend::SdlLibrary::SdlLibrary() {
    KeepLargeFreedMemoryForReuse();
    if (SDL_Init(SDL_INIT_EVENTS) != 0)
        throw std::runtime_error(std::string("cannot start SDL: ") + SDL_GetError());
}

// Runs after the renderer and window are gone, because sdl_ is declared before them and members
// are destroyed in reverse order.
WindowBackend::SdlLibrary::~SdlLibrary() { SDL_Quit(); }

WindowBackend::WindowBackend(World& world, const WindowOptions& options)
    : world_(world),
      window_(std::make_unique<Window>(options)),
      renderer_(std::make_unique<GlesRenderer>(*window_, options.assetRoot, world.log(), options.multisamples,
                                               options.renderScale, options.adaptiveRenderScale)) {
    InstallAssetLoaders(world_.resources(), options.assetRoot);
    InstallDecodingTextureLoader(world_.resources(), options.assetRoot);
    auto sound = std::make_unique<MixerAudioDevice>(options.assetRoot, world_.log());
    // A player at a window is told when it stays silent; screenshots and tests are not.
    if (!sound->isOpen() && !options.hidden)
        world_.CreateObject("No Sound Notice").AddComponent<NoSoundNotice>();
    // Ownership moves to the world here and leaves `sound` null, so the isOpen check has to come
    // first.
    world_.audio().SetDevice(std::move(sound));
    // The renderer is only lent: this object still owns it, so the destructor must unhook it.
    world_.SetRenderer(renderer_.get());
    // Frames take real time here: a background load runs beside them as the platform allows.
    world_.scenes().SetLoadPacing(options.loadPacing);
    SyncSurface();
}

WindowBackend::~WindowBackend() {
    // The world may outlive us: give it back its headless parts before SDL goes.
    world_.SetRenderer(nullptr);
    world_.audio().SetDevice(std::make_unique<RecordingAudioDevice>());
}

void WindowBackend::SyncSurface() {
    const PixelSize pixels = window_->drawableSize();
    const PixelSize points = window_->pointSize();
    input_.SetSurface(points, pixels);
    // Insets are kept in points and scaled by the width ratio: 1280 points over 2560 pixels gives
    // 2, so a 44-point top band becomes 88 pixels. A zero width falls back to 1 rather than
    // dividing by zero.
    const float scale =
        points.width > 0 ? static_cast<float>(pixels.width) / static_cast<float>(points.width) : 1.0f;
    world_.screen() = {pixels.width,
                       pixels.height,
                       {safePoints_.left * scale, safePoints_.top * scale, safePoints_.right * scale,
                        safePoints_.bottom * scale}};
}

void WindowBackend::SetSafeInsets(const SafeInsets& points) {
    safePoints_ = points;
    SyncSurface();
}

bool WindowBackend::PumpEvents() {
    SyncSurface();
    SDL_Event event;
    inputArrived_ = false;
    while (SDL_PollEvent(&event) != 0) {
        // Once set, the flag holds for the rest of this pump, whatever events follow.
        inputArrived_ = inputArrived_ || event.type == SDL_KEYDOWN || event.type == SDL_MOUSEBUTTONDOWN ||
                        event.type == SDL_MOUSEBUTTONUP || event.type == SDL_MOUSEMOTION ||
                        event.type == SDL_FINGERDOWN || event.type == SDL_FINGERUP ||
                        event.type == SDL_CONTROLLERBUTTONDOWN;
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            // KeepLandscape may change the size again, so the surface is read after it.
            window_->KeepLandscape();
            SyncSurface();
        }
        if (event.type == SDL_WINDOWEVENT && (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
                                              event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)) {
            // The window may no longer show the last picture, so an unchanged frame must not count
            // as already presented.
            renderer_->ForgetPresented();
        }
        input_.Handle(event, world_.input());
        if (input_.TakeFullscreenToggle()) window_->ToggleFullscreen();
    }
    // The user closing the window, or the game itself asking to close (leaving the match
    // while there is no front end).
    return !input_.quitRequested() && !world_.quitRequested();
}

void WindowBackend::PrepareSounds() {
    const Resources& resources = world_.resources();
    // This runs every frame but costs one comparison until the generation moves; then every clip
    // is handed over again, not just the new ones.
    if (resources.generation() == preparedGeneration_) return;
    preparedGeneration_ = resources.generation();
    for (const AudioClip* clip : resources.All<AudioClip>()) world_.audio().device().Prepare(*clip);
}

void WindowBackend::RunGameFrames(int gameFrames, bool draw, bool onlyIfChanged) {
    // With gameFrames 3 and draw true, frames 0 and 1 only step the game and frame 2 is drawn. A
    // quit before the last frame leaves nothing drawn.
    for (int i = 0; i < gameFrames && !world_.quitRequested(); ++i)
        Frame(kGameStep, draw && i == gameFrames - 1, onlyIfChanged);
}

void WindowBackend::Frame(float dt, bool draw, bool onlyIfChanged) {
    SyncSurface();
    PrepareSounds();
    renderer_->SetPresentOnlyChanges(onlyIfChanged);
    if (draw && !window_->minimised()) {
        world_.Frame(dt);
        return;
    }
    // An undrawn frame still advances the game by dt; it just finds no renderer, which is put back
    // straight afterwards.
    world_.SetRenderer(nullptr);
    world_.Frame(dt);
    world_.SetRenderer(renderer_.get());
}

}  // namespace engine
