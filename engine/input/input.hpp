#pragma once
// Keys, the two steering axes and touches, as the game reads them in a frame. The platform (the
// window backend, or a test script) feeds raw events between frames; BeginFrame turns them into
// this frame's state. A key or finger changes at most once per frame, so a press and release that
// arrive together are seen in two frames, as a player's would be.
#include <array>
#include <deque>
#include <string_view>
#include <vector>

#include "engine/core/math.hpp"

namespace engine {

// Codes as the game names them (ASCII for printable keys).
enum class KeyCode : int {
    None = 0,
    Backspace = 8,
    Tab = 9,
    Return = 13,
    Escape = 27,
    Space = 32,
    A = 'a',
    D = 'd',
    F = 'f',
    M = 'm',
    P = 'p',
    S = 's',
    W = 'w',
    UpArrow = 273,
    DownArrow = 274,
    RightArrow = 275,
    LeftArrow = 276,
    F11 = 292,
    RightShift = 303,
    LeftShift = 304,
    RightControl = 305,
    LeftControl = 306,
    RightAlt = 307,
    LeftAlt = 308,
};

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vec2 position{0.0f};       // pixels from the bottom-left corner
    Vec2 deltaPosition{0.0f};  // since the previous frame
    TouchPhase phase = TouchPhase::Began;
    int tapCount = 1;
};

class Input {
public:
    static constexpr int kKeyCount = 512;
    static constexpr float kMultiTapSeconds = 0.3f;
    static constexpr float kMultiTapPixels = 40.0f;

    // --- fed by the platform or a script, between frames ---
    void KeyDown(KeyCode key);
    void KeyUp(KeyCode key);
    // Positions are pixels from the bottom-left corner.
    void PointerDown(int fingerId, Vec2 position);
    void PointerMove(int fingerId, Vec2 position);
    void PointerUp(int fingerId, Vec2 position);
    void PointerCancel(int fingerId);
    // An analogue source for an axis (a gamepad stick), added to the keys' value.
    void SetAnalogAxis(std::string_view axis, float value);
    // Replaces an axis outright until cleared (scripted steering).
    void OverrideAxis(std::string_view axis, float value);
    void ClearAxisOverrides();
    // Drops everything held: the window lost focus.
    void ReleaseAll();
    // The app went to the background (the window lost focus or was minimised).
    void LoseFocus() { focusLostPending_ = true; }

    // --- called by the world at the start of a frame ---
    void BeginFrame(double now);

    // --- read by the game ---
    bool GetKey(KeyCode key) const { return Index(key) >= 0 && held_[Index(key)]; }
    bool GetKeyDown(KeyCode key) const { return Index(key) >= 0 && down_[Index(key)]; }
    bool GetKeyUp(KeyCode key) const { return Index(key) >= 0 && up_[Index(key)]; }
    // "Horizontal" (left/right arrows, A/D) or "Vertical" (up/down arrows, W/S), in [-1, 1].
    float GetAxis(std::string_view axis) const;
    // True for one frame after the app went to the background.
    bool focusLost() const { return focusLost_; }
    // Takes this frame's press and release of `key`: those who read it later in the frame see
    // neither (an overlay that answers a key before the scene under it does).
    void UseKey(KeyCode key) {
        if (Index(key) >= 0) down_[Index(key)] = up_[Index(key)] = false;
    }
    const std::vector<Touch>& touches() const { return touches_; }
    int touchCount() const { return static_cast<int>(touches_.size()); }
    const Touch& GetTouch(int i) const { return touches_.at(static_cast<std::size_t>(i)); }

private:
    enum class PointerKind { Down, Move, Up, Cancel };
    struct PointerEvent {
        PointerKind kind;
        int fingerId;
        Vec2 position;
    };
    struct KeyEvent {
        KeyCode key;
        bool down;
    };
    struct Finger {
        int id;
        Vec2 position;
        Vec2 lastFramePosition;
        int tapCount;
        TouchPhase phase;
    };
    struct LastTap {
        double time = -1.0;
        Vec2 position{0.0f};
        int count = 0;
    };
    static int Index(KeyCode key) {
        const int k = static_cast<int>(key);
        return k > 0 && k < kKeyCount ? k : -1;
    }
    static int AxisIndex(std::string_view axis);
    float KeyAxis(int axis) const;
    void ApplyKeyEvents();
    void ApplyPointerEvents(double now);
    void DeliverPointerEvents(double now);  // the queued ones, onto the fingers

    std::deque<KeyEvent> keyEvents_;
    std::deque<PointerEvent> pointerEvents_;
    std::array<bool, kKeyCount> held_{};
    std::array<bool, kKeyCount> down_{};
    std::array<bool, kKeyCount> up_{};
    std::array<float, 2> analog_{};
    std::array<float, 2> override_{};
    std::array<bool, 2> overridden_{};
    std::vector<Finger> fingers_;
    std::vector<Touch> touches_;
    LastTap lastTap_;
    bool focusLostPending_ = false;
    bool focusLost_ = false;
};

}  // namespace engine
