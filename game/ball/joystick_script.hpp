#pragma once
// The on-screen joystick. It latches one finger and turns it into a deflection `position`, each
// axis in [-1, 1], which the ball adds to the keyboard's steering axes.
//
// Two modes: as a stick the picture follows the finger within half its size of its rest place and
// the deflection is that offset; as a touch pad the picture stays put, marks the zone a finger
// grabs, and the deflection is the finger's offset from where it went down.
//
// All joysticks of the process know each other through a registry, so that a finger drives only
// one of them at a time. Positions and rects here are pixels from the bottom-left corner, y up.
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/gui/retained.hpp"
#include "engine/input/input.hpp"
#include "game/common/types.hpp"

namespace touchline {

// The clamp box of the picture's lower-left corner in stick mode.
class Boundary {
public:
    Vec2 min{0.0f};
    Vec2 max{0.0f};
};

class Joystick_Script : public engine::Component {
public:
    using Rect = engine::ScreenRect;  // here: lower-left corner, y up

    // The registry and settings all joysticks of the process share, at their start values.
    struct Statics {
        std::string joysticksTag = "joystick";
        std::vector<engine::Ref<Joystick_Script>> joysticks;
        bool enumeratedJoysticks = false;
        float tapTimeDelta = 0.3f;
    };
    static void ResetStatics() { statics_ = Statics{}; }

private:
    static Statics statics_;

public:
    static inline std::string& joysticksTag = statics_.joysticksTag;
    static inline std::vector<engine::Ref<Joystick_Script>>& joysticks = statics_.joysticks;
    static inline bool& enumeratedJoysticks = statics_.enumeratedJoysticks;
    static inline float& tapTimeDelta = statics_.tapTimeDelta;

    static constexpr float kFadeLatched = 0.15f;
    static constexpr float kFadeReleased = 0.025f;

    bool touchPad = false;
    bool fadeGUI = false;
    Vec2 deadZone{0.0f};
    bool normalize = false;
    int tapCount = -1;
    Rect touchZone;
    int lastFingerId = -1;
    float tapTimeWindow = 0.0f;
    Vec2 fingerDownPos{0.0f};
    float firstDeltaTime = 0.0f;  // data only, never read
    engine::Ref<engine::GuiTexture> gui;
    Rect defaultRect;
    Boundary guiBoundary;
    Vec2 guiTouchOffset{0.0f};
    Vec2 guiCenter{0.0f};
    Vec2 position{0.0f};

    Joystick_Script() = default;
    // The mode shapes the set-up at creation, before the scene could set the field: a touch pad
    // is made with AddComponent<Joystick_Script>(true). The object's screen texture (picture,
    // anchor and inset) must be in place by then too.
    explicit Joystick_Script(bool touchPadMode) : touchPad(touchPadMode) {}

    void Awake() override;
    void Update() override;

    bool isFingerDown() const { return lastFingerId != -1; }
    // Releases the joystick when `fingerId` is the finger it holds; any other id does nothing.
    void SetLatchedFinger(int fingerId);
    // Lets go of the finger and snaps the picture back to rest.
    void Restart();
    // The picture at rest, in pixels from its anchor in the safe area (bottom-left coordinates);
    // taken at once unless a finger holds the stick, else at its release.
    void SetRestInset(const Rect& inset);
    void Enable() { SetEnabled(true); }
    void Disable() { SetEnabled(false); }
    // Authoring step: marks the object with the joystick tag.
    void Reset();

    // Half-open, as touches on a shared edge must fall in one rect only.
    static bool RectContains(const Rect& r, Vec2 p);

private:
    // Fills the registry from the tagged objects; returns an error message, empty on success.
    std::string CollectJoysticks();
    void Latch(const engine::Touch& touch);
    void Follow(const engine::Touch& touch);
    void ApplyDeadZone();
    void SetAlpha(float alpha);
    Rect RestRect() const;  // where the picture rests on the screen as it is now
    // The rest rect, and all that hangs on it, from the anchor and the rest inset.
    void LayOutRest();
    // Lays the rest out again when the screen's size or safe area moved it (a phone turned the
    // other way round brings its notch to the other side), between touches only.
    void FollowScreen();

    Vec2 anchor_{0.0f};  // 0..1 of the screen's safe area
    Rect restInset_;     // the picture at rest, from the anchor
};
// Defined after the class, where the start values in Statics are complete.
inline Joystick_Script::Statics Joystick_Script::statics_;

}  // namespace touchline
