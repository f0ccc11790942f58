// What each player draws in the GUI pass: its minimap marker, the shot-power bar of the steered
// player and the stamina bar of the carrier. The carrier's stamina drains here too.
#include <algorithm>
#include <cmath>

#include "engine/core/world.hpp"
#include "engine/gui/gui.hpp"
#include "engine/render/camera.hpp"
#include "game/ball/sphere.hpp"
#include "game/common/pitch.hpp"
#include "game/common/types.hpp"
#include "game/match/goal_script.hpp"
#include "game/players/player_script.hpp"
#include "game/presentation/camera_script.hpp"

namespace touchline {

namespace {

constexpr float kShotBarLift = 0.8f;     // above the head
constexpr float kStaminaBarLift = 1.0f;  // a little higher than the shot bar
constexpr int kShotBarMax = 63;
constexpr float kShotBarGrowth = 128.0f;  // pixels a second of holding
constexpr float kStaminaDrain = 1.5f;     // a second, per GUI pass

}  // namespace

void Player_Script::OnGUI() {
    if (Goal_Script::statefalg != 0) return;

    // The marks are only seen: a headless match keeps just the counts they show.
    const bool drawn = !world().skipsUnseenPoses();
    const Vec3 head = drawn ? headTransform->transform().position() : Vec3(0.0f);
    if (drawn) DrawMarker(head);

    Sphere& ball = *sphere;
    const bool steered = ball.inputPlayer.get() == &gameObject();
    if (ball.timeShootButtonPressed > 0.0f && steered) {
        // Drawn with the width of the previous pass, then grown.
        if (drawn) DrawBarAbove(head, kShotBarLift, barTexture, static_cast<float>(barPosition));
        barPosition = std::min(static_cast<int>(ball.timeShootButtonPressed * kShotBarGrowth), kShotBarMax);
    }

    if (OwnsBall()) {
        if (drawn) DrawBarAbove(head, kStaminaBarLift, barStaminaTexture, std::trunc(stamina));
        stamina -= kStaminaDrain * world().time().deltaTime;
    }
}

void Player_Script::DrawMarker(const Vec3& head) {
    // The pitch's length runs left to right across the minimap, its width top to bottom.
    const float mx = Camera_Script::perst_x + Camera_Script::map_wied * (head.z - pitch::kMinimapMinZ) /
                                                  (pitch::kMinimapMaxZ - pitch::kMinimapMinZ);
    const float my = Camera_Script::perst_y + Camera_Script::map_height * (head.x - pitch::kMinimapMinX) /
                                                  (pitch::kMinimapMaxX - pitch::kMinimapMinX);
    engine::Gui& gui = world().gui();
    if (isHome()) {
        const bool steered = sphere->inputPlayer.get() == &gameObject();
        gui.DrawTexture({mx, my, 8.0f, 8.0f}, steered ? balls : self);
    } else {
        gui.DrawTexture({mx, my, 6.0f, 6.0f}, dian);
    }
}

void Player_Script::DrawBarAbove(const Vec3& head, float lift, const engine::Texture* texture, float width) {
    const engine::Camera* camera = engine::Camera::Main(world());
    if (camera == nullptr) return;
    // Screen points come from the bottom-left; the GUI measures from the top-left.
    const Vec3 s = camera->WorldToScreenPoint(head + Vec3(0.0f, lift, 0.0f));
    const float screenHeight = static_cast<float>(world().screen().height);
    world().gui().DrawTexture({s.x - 30.0f, screenHeight - s.y, width, 10.0f}, texture);
}

}  // namespace touchline
