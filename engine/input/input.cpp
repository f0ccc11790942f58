#include "engine/input/input.hpp"

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

namespace engine {

void Input::KeyDown(KeyCode key) { keyEvents_.push_back({key, true}); }
void Input::KeyUp(KeyCode key) { keyEvents_.push_back({key, false}); }
void Input::PointerDown(int id, Vec2 p) { pointerEvents_.push_back({PointerKind::Down, id, p}); }
void Input::PointerMove(int id, Vec2 p) { pointerEvents_.push_back({PointerKind::Move, id, p}); }
void Input::PointerUp(int id, Vec2 p) { pointerEvents_.push_back({PointerKind::Up, id, p}); }
void Input::PointerCancel(int id) { pointerEvents_.push_back({PointerKind::Cancel, id, {}}); }

int Input::AxisIndex(std::string_view axis) {
    if (axis == "Horizontal") return 0;
    if (axis == "Vertical") return 1;
    return -1;
}

namespace {
// A reading that is not a finite number says nothing of where the stick is: it counts as centred
// (std::clamp would pass NaN straight through to the steering).
float AxisValue(float value) { return std::isfinite(value) ? std::clamp(value, -1.0f, 1.0f) : 0.0f; }
}  // namespace

void Input::SetAnalogAxis(std::string_view axis, float value) {
    if (const int i = AxisIndex(axis); i >= 0) analog_[i] = AxisValue(value);
}

void Input::OverrideAxis(std::string_view axis, float value) {
    if (const int i = AxisIndex(axis); i >= 0) {
        override_[i] = AxisValue(value);
        overridden_[i] = true;
    }
}

void Input::ClearAxisOverrides() { overridden_ = {false, false}; }

void Input::ReleaseAll() {
    keyEvents_.clear();
    for (int k = 0; k < kKeyCount; ++k) {
        if (held_[k]) keyEvents_.push_back({static_cast<KeyCode>(k), false});
    }
    pointerEvents_.clear();
    for (const Finger& f : fingers_) pointerEvents_.push_back({PointerKind::Cancel, f.id, {}});
    analog_ = {0.0f, 0.0f};
}

float Input::KeyAxis(int axis) const {
    const auto on = [this](KeyCode a, KeyCode b) { return GetKey(a) || GetKey(b) ? 1.0f : 0.0f; };
    if (axis == 0) return on(KeyCode::RightArrow, KeyCode::D) - on(KeyCode::LeftArrow, KeyCode::A);
    return on(KeyCode::UpArrow, KeyCode::W) - on(KeyCode::DownArrow, KeyCode::S);
}

float Input::GetAxis(std::string_view axis) const {
    const int i = AxisIndex(axis);
    if (i < 0) return 0.0f;
    if (overridden_[i]) return override_[i];
    return std::clamp(KeyAxis(i) + analog_[i], -1.0f, 1.0f);
}

void Input::BeginFrame(double now) {
    focusLost_ = std::exchange(focusLostPending_, false);
    ApplyKeyEvents();
    ApplyPointerEvents(now);
}

void Input::ApplyKeyEvents() {
    down_.fill(false);
    up_.fill(false);
    if (keyEvents_.empty()) return;  // most frames: then nothing is allocated
    std::set<int> changed;
    std::deque<KeyEvent> later;
    while (!keyEvents_.empty()) {
        const KeyEvent e = keyEvents_.front();
        keyEvents_.pop_front();
        const int k = Index(e.key);
        if (k < 0) continue;
        if (changed.count(k) != 0) {
            later.push_back(e);
            continue;
        }
        if (held_[k] == e.down) continue;  // a repeat
        held_[k] = e.down;
        (e.down ? down_ : up_)[k] = true;
        changed.insert(k);
    }
    keyEvents_ = std::move(later);
}

void Input::DeliverPointerEvents(double now) {
    if (pointerEvents_.empty()) return;  // most frames: then nothing is allocated
    std::set<int> changed;               // fingers that began or ended this frame
    std::deque<PointerEvent> later;
    while (!pointerEvents_.empty()) {
        const PointerEvent e = pointerEvents_.front();
        pointerEvents_.pop_front();
        if (changed.count(e.fingerId) != 0) {
            later.push_back(e);
            continue;
        }
        auto it = std::find_if(fingers_.begin(), fingers_.end(),
                               [&](const Finger& f) { return f.id == e.fingerId; });
        switch (e.kind) {
            case PointerKind::Down: {
                if (it != fingers_.end()) break;
                int taps = 1;
                if (lastTap_.time >= 0.0 && now - lastTap_.time <= kMultiTapSeconds &&
                    glm::length(e.position - lastTap_.position) <= kMultiTapPixels) {
                    taps = lastTap_.count + 1;
                }
                fingers_.push_back({e.fingerId, e.position, e.position, taps, TouchPhase::Began});
                changed.insert(e.fingerId);
                break;
            }
            case PointerKind::Move:
                if (it == fingers_.end()) break;
                it->position = e.position;
                if (it->phase == TouchPhase::Stationary) it->phase = TouchPhase::Moved;
                break;
            case PointerKind::Up:
            case PointerKind::Cancel:
                if (it == fingers_.end()) break;
                if (e.kind == PointerKind::Up) {
                    it->position = e.position;
                    it->phase = TouchPhase::Ended;
                    lastTap_ = {now, e.position, it->tapCount};
                } else {
                    it->phase = TouchPhase::Canceled;
                }
                changed.insert(e.fingerId);
                break;
        }
    }
    pointerEvents_ = std::move(later);
}

void Input::ApplyPointerEvents(double now) {
    // Fingers that ended last frame are gone; the rest start as stationary.
    std::erase_if(fingers_, [](const Finger& f) {
        return f.phase == TouchPhase::Ended || f.phase == TouchPhase::Canceled;
    });
    for (Finger& f : fingers_) {
        f.phase = TouchPhase::Stationary;
        f.lastFramePosition = f.position;
    }
    DeliverPointerEvents(now);
    touches_.clear();
    for (const Finger& f : fingers_) {
        if (f.phase == TouchPhase::Moved && f.position == f.lastFramePosition) {
            touches_.push_back({f.id, f.position, {0.0f, 0.0f}, TouchPhase::Stationary, f.tapCount});
            continue;
        }
        touches_.push_back({f.id, f.position, f.position - f.lastFramePosition, f.phase, f.tapCount});
    }
}

}  // namespace engine
