#include "engine/backend/sdl_gles/platform_input.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {
namespace {

KeyCode ToKeyCode(SDL_Keycode key) {
    if (key >= SDLK_a && key <= SDLK_z) return static_cast<KeyCode>('a' + (key - SDLK_a));
    if (key >= SDLK_0 && key <= SDLK_9) return static_cast<KeyCode>('0' + (key - SDLK_0));
    switch (key) {
        case SDLK_UP: return KeyCode::UpArrow;
        case SDLK_DOWN: return KeyCode::DownArrow;
        case SDLK_LEFT: return KeyCode::LeftArrow;
        case SDLK_RIGHT: return KeyCode::RightArrow;
        case SDLK_SPACE: return KeyCode::Space;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return KeyCode::Escape;  // a phone's back button or gesture
        case SDLK_RETURN: return KeyCode::Return;
        case SDLK_BACKSPACE: return KeyCode::Backspace;
        case SDLK_TAB: return KeyCode::Tab;
        case SDLK_F11: return KeyCode::F11;
        case SDLK_LCTRL: return KeyCode::LeftControl;
        case SDLK_RCTRL: return KeyCode::RightControl;
        case SDLK_LSHIFT: return KeyCode::LeftShift;
        case SDLK_RSHIFT: return KeyCode::RightShift;
        case SDLK_LALT: return KeyCode::LeftAlt;
        case SDLK_RALT: return KeyCode::RightAlt;
        default: return KeyCode::None;
    }
}

// Which key a controller button stands for.
KeyCode ButtonKey(Uint8 button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A: return KeyCode::Space;
        case SDL_CONTROLLER_BUTTON_B:
        case SDL_CONTROLLER_BUTTON_X: return KeyCode::LeftControl;
        case SDL_CONTROLLER_BUTTON_START: return KeyCode::P;
        default: return KeyCode::None;
    }
}

float StickValue(Sint16 raw) {
    const float v = std::clamp(static_cast<float>(raw) / 32767.0f, -1.0f, 1.0f);
    const float travel = std::abs(v);
    if (travel < PlatformInput::kStickDeadZone) return 0.0f;
    // Rescale so the value starts from zero at the edge of the dead zone.
    return std::copysign((travel - PlatformInput::kStickDeadZone) / (1.0f - PlatformInput::kStickDeadZone),
                         v);
}

}  // namespace

PlatformInput::PlatformInput() {
    // Touches and the mouse are told apart here; SDL must not fake one from the other.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
}

PlatformInput::~PlatformInput() {
    for (auto& [id, controller] : controllers_) SDL_GameControllerClose(controller);
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void PlatformInput::SetSurface(PixelSize points, PixelSize pixels) {
    points_ = {std::max(points.width, 1), std::max(points.height, 1)};
    pixels_ = {std::max(pixels.width, 1), std::max(pixels.height, 1)};
}

bool PlatformInput::TakeFullscreenToggle() { return std::exchange(fullscreenToggle_, false); }

Vec2 PlatformInput::MousePixels(int x, int y) const {
    const float sx = static_cast<float>(pixels_.width) / static_cast<float>(points_.width);
    const float sy = static_cast<float>(pixels_.height) / static_cast<float>(points_.height);
    return {static_cast<float>(x) * sx, static_cast<float>(points_.height - y) * sy};
}

Vec2 PlatformInput::TouchPixels(float x, float y) const {
    return {x * static_cast<float>(pixels_.width), (1.0f - y) * static_cast<float>(pixels_.height)};
}

int PlatformInput::FingerFor(SDL_FingerID id, bool create) {
    if (auto it = fingers_.find(id); it != fingers_.end()) return it->second;
    if (!create) return -1;
    // The smallest id not in use, so a lifted finger's number is reused.
    int next = 1;
    while (std::any_of(fingers_.begin(), fingers_.end(), [&](const auto& f) { return f.second == next; }))
        ++next;
    fingers_[id] = next;
    return next;
}

void PlatformInput::Handle(const SDL_Event& event, Input& input) {
    switch (event.type) {
        case SDL_QUIT: quit_ = true; break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: HandleKey(event.key, input); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION: HandleMouse(event, input); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: HandleTouch(event.tfinger, input); break;
        case SDL_CONTROLLERDEVICEADDED:
            if (SDL_GameController* c = SDL_GameControllerOpen(event.cdevice.which)) {
                controllers_[SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c))] = c;
            }
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            if (auto it = controllers_.find(event.cdevice.which); it != controllers_.end()) {
                SDL_GameControllerClose(it->second);
                controllers_.erase(it);
                ReleaseAll(input);
            }
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: HandleControllerButton(event.cbutton, input); break;
        case SDL_CONTROLLERAXISMOTION: HandleControllerAxis(event.caxis, input); break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST ||
                event.window.event == SDL_WINDOWEVENT_MINIMIZED ||
                event.window.event == SDL_WINDOWEVENT_HIDDEN) {
                ReleaseAll(input);
                input.LoseFocus();
            }
            break;
        default: break;
    }
}

void PlatformInput::HandleKey(const SDL_KeyboardEvent& key, Input& input) {
    if (key.repeat != 0) return;
    const bool down = key.type == SDL_KEYDOWN;
    const bool alt = (key.keysym.mod & KMOD_ALT) != 0;
    if (down && (key.keysym.sym == SDLK_F11 || (alt && key.keysym.sym == SDLK_RETURN))) {
        fullscreenToggle_ = true;
        return;
    }
    const KeyCode code = ToKeyCode(key.keysym.sym);
    if (code == KeyCode::None) return;
    if (down) {
        input.KeyDown(code);
    } else {
        input.KeyUp(code);
    }
}

void PlatformInput::HandleMouse(const SDL_Event& event, Input& input) {
    if (event.type == SDL_MOUSEMOTION) {
        if (event.motion.which == SDL_TOUCH_MOUSEID) return;  // a touch, already handled as one
        if (mouseDown_) input.PointerMove(kMouseFinger, MousePixels(event.motion.x, event.motion.y));
        return;
    }
    if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return;
    const Vec2 at = MousePixels(event.button.x, event.button.y);
    if (event.type == SDL_MOUSEBUTTONDOWN && !mouseDown_) {
        mouseDown_ = true;
        input.PointerDown(kMouseFinger, at);
    } else if (event.type == SDL_MOUSEBUTTONUP && mouseDown_) {
        mouseDown_ = false;
        input.PointerUp(kMouseFinger, at);
    }
}

void PlatformInput::HandleTouch(const SDL_TouchFingerEvent& finger, Input& input) {
    const Vec2 at = TouchPixels(finger.x, finger.y);
    if (finger.type == SDL_FINGERDOWN) {
        input.PointerDown(FingerFor(finger.fingerId, true), at);
        return;
    }
    const int id = FingerFor(finger.fingerId, false);
    if (id < 0) return;  // began before we were listening
    if (finger.type == SDL_FINGERMOTION) {
        input.PointerMove(id, at);
    } else {
        input.PointerUp(id, at);
        fingers_.erase(finger.fingerId);
    }
}

void PlatformInput::HandleControllerButton(const SDL_ControllerButtonEvent& button, Input& input) {
    const KeyCode key = ButtonKey(button.button);
    if (key == KeyCode::None) return;
    const auto heldFor = [this](KeyCode k) {
        return std::any_of(buttonsHeld_.begin(), buttonsHeld_.end(),
                           [k](Uint8 b) { return ButtonKey(b) == k; });
    };
    const bool wasHeld = heldFor(key);
    std::erase(buttonsHeld_, button.button);
    if (button.type == SDL_CONTROLLERBUTTONDOWN) buttonsHeld_.push_back(button.button);
    const bool isHeld = heldFor(key);
    // B and X share a key: it is up only when neither is held.
    if (isHeld && !wasHeld) input.KeyDown(key);
    if (!isHeld && wasHeld) input.KeyUp(key);
}

void PlatformInput::HandleControllerAxis(const SDL_ControllerAxisEvent& axis, Input& input) {
    if (axis.axis == SDL_CONTROLLER_AXIS_LEFTX) input.SetAnalogAxis("Horizontal", StickValue(axis.value));
    // SDL's stick reads positive downwards; the game's Vertical is positive up.
    if (axis.axis == SDL_CONTROLLER_AXIS_LEFTY) input.SetAnalogAxis("Vertical", -StickValue(axis.value));
}

void PlatformInput::ReleaseAll(Input& input) {
    input.ReleaseAll();
    fingers_.clear();
    mouseDown_ = false;
    buttonsHeld_.clear();
}

}  // namespace engine
