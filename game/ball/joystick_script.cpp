#include "game/ball/joystick_script.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/world.hpp"
#include "engine/log/log.hpp"

namespace touchline {

bool Joystick_Script::RectContains(const Rect& r, Vec2 p) {
    return r.x <= p.x && p.x < r.x + r.width && r.y <= p.y && p.y < r.y + r.height;
}

std::string Joystick_Script::CollectJoysticks() {
    std::vector<engine::Ref<Joystick_Script>> found;
    const auto objects = world().FindGameObjectsWithTag(joysticksTag);
    found.reserve(objects.size());
    for (engine::GameObject* o : objects) {
        auto* js = o->GetComponent<Joystick_Script>();
        if (js == nullptr)
            return "object \"" + o->name() + "\" is tagged as a joystick but has no Joystick_Script";
        found.emplace_back(js);
    }
    joysticks = std::move(found);
    return {};
}

void Joystick_Script::Awake() {
    gui = gameObject().GetComponent<engine::GuiTexture>();
    if (!gui || gui->texture == nullptr) {
        world().log().Error("Joystick object requires a valid texture!");
        gameObject().SetActive(false);
        return;
    }
    if (!enumeratedJoysticks) {
        const std::string error = CollectJoysticks();
        if (!error.empty()) {
            world().log().Error("Error collecting Joystick objects: " + error);
            // Without its rest rect the stick would divide by zero; it stays off instead.
            SetEnabled(false);
            return;
        }
        enumeratedJoysticks = true;
    } else {
        // The registry outlives the match scene: forget the joysticks of scenes gone by and let a
        // joystick of a later scene join, so that a finger still drives only one of them.
        std::erase_if(joysticks, [](const engine::Ref<Joystick_Script>& j) { return !j; });
        if (std::none_of(joysticks.begin(), joysticks.end(),
                         [this](const auto& j) { return j.get() == this; })) {
            joysticks.emplace_back(this);
        }
    }

    const Vec3 anchor = transform().position();
    anchor_ = {anchor.x, anchor.y};
    restInset_ = gui->pixelInset;
    transform().SetPosition({0.0f, 0.0f, anchor.z});
    // The inset is absolute from now on; put the picture at rest at once so that no frame reads
    // the old, anchor-relative inset as a deflection.
    LayOutRest();
}

Joystick_Script::Rect Joystick_Script::RestRect() const {
    const Vec2 origin = world().screen().SafeAnchor(anchor_.x, anchor_.y);
    return {restInset_.x + origin.x, restInset_.y + origin.y, restInset_.width, restInset_.height};
}

void Joystick_Script::LayOutRest() {
    defaultRect = RestRect();
    gui->pixelInset = defaultRect;
    if (touchPad) {
        touchZone = defaultRect;
    } else {
        guiTouchOffset = {defaultRect.width * 0.5f, defaultRect.height * 0.5f};
        guiCenter = {defaultRect.x + guiTouchOffset.x, defaultRect.y + guiTouchOffset.y};
        guiBoundary.min = {defaultRect.x - guiTouchOffset.x, defaultRect.y - guiTouchOffset.y};
        guiBoundary.max = {defaultRect.x + guiTouchOffset.x, defaultRect.y + guiTouchOffset.y};
    }
}

void Joystick_Script::FollowScreen() {
    if (!gui || isFingerDown()) return;
    if (!(RestRect() == defaultRect)) LayOutRest();
}

void Joystick_Script::SetRestInset(const Rect& inset) {
    restInset_ = inset;
    FollowScreen();
}

void Joystick_Script::SetAlpha(float alpha) {
    if (gui) gui->color.a = alpha;
}

void Joystick_Script::Restart() {
    if (gui) gui->pixelInset = defaultRect;
    lastFingerId = -1;
    position = {0.0f, 0.0f};
    fingerDownPos = {0.0f, 0.0f};
    if (touchPad && fadeGUI) SetAlpha(kFadeReleased);
}

void Joystick_Script::SetLatchedFinger(int fingerId) {
    if (fingerId == lastFingerId) Restart();
}

void Joystick_Script::Reset() {
    if (joysticksTag.empty()) {
        const std::string message =
            "The \"" + joysticksTag + "\" tag has not yet been defined in the Tag Manager.";
        world().log().Error(message);
        throw std::invalid_argument(message);
    }
    gameObject().SetTag(joysticksTag);
}

void Joystick_Script::Update() {
    FollowScreen();
    const auto& touches = world().input().touches();
    if (tapTimeWindow > 0.0f) {
        tapTimeWindow -= world().time().deltaTime;
    } else {
        tapCount = 0;
    }

    if (touches.empty()) {
        Restart();
    } else {
        for (const engine::Touch& touch : touches) {
            const bool hit =
                (touchPad && RectContains(touchZone, touch.position)) || gui->HitTest(touch.position);
            if (hit && lastFingerId != touch.fingerId) Latch(touch);
            if (lastFingerId == touch.fingerId) Follow(touch);
        }
    }

    if (!touchPad) {
        const engine::ScreenRect& inset = gui->pixelInset;
        position = {(inset.x + guiTouchOffset.x - guiCenter.x) / guiTouchOffset.x,
                    (inset.y + guiTouchOffset.y - guiCenter.y) / guiTouchOffset.y};
    }
    ApplyDeadZone();
}

void Joystick_Script::Latch(const engine::Touch& touch) {
    if (touchPad) {
        if (fadeGUI) SetAlpha(kFadeLatched);
        fingerDownPos = touch.position;
    }
    lastFingerId = touch.fingerId;
    if (tapTimeWindow > 0.0f) {
        ++tapCount;
    } else {
        tapCount = 1;
        tapTimeWindow = tapTimeDelta;
    }
    // A finger drives one joystick at a time: any other that held it lets go.
    for (const engine::Ref<Joystick_Script>& other : joysticks) {
        if (other && other.get() != this && other->lastFingerId == touch.fingerId) other->Restart();
    }
}

void Joystick_Script::Follow(const engine::Touch& touch) {
    tapCount = std::max(tapCount, touch.tapCount);
    if (touchPad) {
        // Full deflection once the finger is half the zone away from where it went down.
        position = {
            std::clamp((touch.position.x - fingerDownPos.x) / (touchZone.width * 0.5f), -1.0f, 1.0f),
            std::clamp((touch.position.y - fingerDownPos.y) / (touchZone.height * 0.5f), -1.0f, 1.0f)};
    } else {
        // The picture centres on the finger, its corner kept within half a picture of rest.
        const Vec2 offsetPos = touch.position - guiTouchOffset;
        engine::ScreenRect& inset = gui->pixelInset;
        inset.x = std::clamp(offsetPos.x, guiBoundary.min.x, guiBoundary.max.x);
        inset.y = std::clamp(offsetPos.y, guiBoundary.min.y, guiBoundary.max.y);
    }
    if (touch.phase == engine::TouchPhase::Ended || touch.phase == engine::TouchPhase::Canceled) Restart();
}

void Joystick_Script::ApplyDeadZone() {
    const auto apply = [this](float v, float zone) {
        const float a = std::fabs(v);
        if (a < zone) return 0.0f;
        if (normalize) return std::copysign((a - zone) / (1.0f - zone), v);
        return v;
    };
    position.x = apply(position.x, deadZone.x);
    position.y = apply(position.y, deadZone.y);
}

}  // namespace touchline
