#pragma once
// Turns SDL events into the engine's input: keys, the mouse as finger 0, real touches as fingers
// 1 and up, and a game controller (left stick steers, A passes, B or X shoots, Start pauses).
// Positions are converted to drawable pixels from the bottom-left corner.
#include <map>
#include <vector>

#include <SDL_events.h>

#include "engine/backend/sdl_gles/window.hpp"
#include "engine/input/input.hpp"

namespace engine {

class PlatformInput {
public:
    // Stick travel below this fraction counts as centred.
    static constexpr float kStickDeadZone = 0.2f;
    static constexpr int kMouseFinger = 0;

    PlatformInput();
    ~PlatformInput();
    PlatformInput(const PlatformInput&) = delete;
    PlatformInput& operator=(const PlatformInput&) = delete;

    // The window's size in points (mouse coordinates) and in drawable pixels.
    void SetSurface(PixelSize points, PixelSize pixels);

    void Handle(const SDL_Event& event, Input& input);

    bool quitRequested() const { return quit_; }
    // True once after F11 or Alt+Enter.
    bool TakeFullscreenToggle();

private:
    Vec2 MousePixels(int x, int y) const;
    Vec2 TouchPixels(float x, float y) const;
    int FingerFor(SDL_FingerID id, bool create);
    void HandleKey(const SDL_KeyboardEvent& key, Input& input);
    void HandleMouse(const SDL_Event& event, Input& input);
    void HandleTouch(const SDL_TouchFingerEvent& finger, Input& input);
    void HandleControllerButton(const SDL_ControllerButtonEvent& button, Input& input);
    void HandleControllerAxis(const SDL_ControllerAxisEvent& axis, Input& input);
    void ReleaseAll(Input& input);

    PixelSize points_{1, 1};
    PixelSize pixels_{1, 1};
    std::map<SDL_FingerID, int> fingers_;  // SDL finger -> engine finger id
    bool mouseDown_ = false;
    std::vector<Uint8> buttonsHeld_;  // controller buttons now down
    std::map<SDL_JoystickID, SDL_GameController*> controllers_;
    bool quit_ = false;
    bool fullscreenToggle_ = false;
};

}  // namespace engine
