#pragma once
// The match camera: follows its target with a soft lag in open play and goal kicks, stands behind
// the corner taker while he aims and steps back, and stays put in every other restart. It also
// fixes the match's GUI scale and draws the minimap at the bottom of the screen, publishing the
// minimap's rectangle for the player markers.
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"
#include "engine/resources/resources.hpp"
#include "game/common/types.hpp"

namespace touchline {

class InGameState_Script;

class Camera_Script : public engine::Component {
public:
    static constexpr float kFollowRate = 0.05f;  // share of the remaining distance per frame
    static constexpr float kSink = 0.3f;         // taken off the height every follow frame
    static constexpr float kCornerBack = 15.0f;
    static constexpr float kCornerUp = 3.0f;
    static constexpr float kReferenceHeight = 600.0f;  // screen height at GUI scale 1

    // Data only, never read.
    bool isTriggering = false;
    bool isExit = false;
    float distanceAdder = 0.0f;
    float distanceAdder2 = 0.0f;

    engine::Ref<engine::GameObject> target;
    Vec3 targetOffsetPos{0.0f};
    Vec3 oldPos{0.0f};
    const engine::Texture* map = nullptr;
    // Pixels at the left and right of the screen's bottom edge that the minimap leaves to the
    // on-screen controls: on a narrow screen the map shrinks rather than cover them.
    float mapClearLeft = 0.0f;
    float mapClearRight = 0.0f;

    // The values every camera of the process shares, at their start values. The camera rewrites
    // the minimap's rectangle in each GUI pass (GUI pixels, origin top-left); the player markers
    // place themselves in it.
    struct Statics {
        float perst_x = 0.0f;     // the minimap's left edge
        float perst_y = 0.0f;     // the minimap's top edge
        float map_wied = 0.0f;    // the minimap's width as drawn
        float map_height = 0.0f;  // the minimap's height as drawn
        float scals = 1.0f;       // the match's GUI scale, screen height / kReferenceHeight
    };
    static void ResetStatics() { statics_ = Statics{}; }

private:
    static Statics statics_;

public:
    static inline float& perst_x = statics_.perst_x;
    static inline float& perst_y = statics_.perst_y;
    static inline float& map_wied = statics_.map_wied;
    static inline float& map_height = statics_.map_height;
    static inline float& scals = statics_.scals;

    void Start() override;
    void LateUpdate() override;
    void OnGUI() override;

private:
    // The GUI scale follows the screen's height: set again whenever the window changes size
    // (a resize, full screen), before that frame's GUI passes.
    void FollowScreenSize();

    engine::Ref<InGameState_Script> inGame_;  // on this same object
    int scaledForHeight_ = -1;
};
// Defined after the class, where the start values in Statics are complete.
inline Camera_Script::Statics Camera_Script::statics_;

// Holds the ball's shadow flat on the ground.
class Sombra_Script : public engine::Component {
public:
    Vec3 prueba{0.0f};  // data only, never read
    void LateUpdate() override;
};

}  // namespace touchline
