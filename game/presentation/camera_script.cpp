#include "game/presentation/camera_script.hpp"

#include <algorithm>

#include "engine/core/world.hpp"
#include "engine/gui/gui.hpp"
#include "game/match/goal_script.hpp"
#include "game/match/in_game_state_script.hpp"

namespace touchline {

void Camera_Script::Start() {
    inGame_ = gameObject().GetComponent<InGameState_Script>();
    map = world().resources().Load<engine::Texture>("map");
    FollowScreenSize();
}

void Camera_Script::FollowScreenSize() {
    const int height = world().screen().height;
    if (height == scaledForHeight_) return;
    scaledForHeight_ = height;
    scals = static_cast<float>(height) / kReferenceHeight;
}

void Camera_Script::LateUpdate() {
    FollowScreenSize();
    const InGameState::Value state = inGame_->state;
    engine::Transform& self = transform();
    if (state == InGameState::PLAYING || state == InGameState::SAQUE_PUERTA_CARRERILLA ||
        state == InGameState::SAQUE_PUERTA_SACANDO) {
        oldPos = self.position();
        const Vec3 goal = target->transform().position() + targetOffsetPos;
        self.SetPosition({oldPos.x + (goal.x - oldPos.x) * kFollowRate,
                          oldPos.y + (goal.y - oldPos.y) * kFollowRate - kSink,
                          oldPos.z + (goal.z - oldPos.z) * kFollowRate});
        self.LookAt(target->transform().position());
        return;
    }
    if ((state == InGameState::CORNER_APUNTANDO || state == InGameState::CORNER_SACANDO) &&
        inGame_->candidateTosaqueBanda) {
        const engine::Transform& taker = inGame_->candidateTosaqueBanda->transform();
        self.SetPosition(taker.position() - taker.forward() * kCornerBack + taker.up() * kCornerUp +
                         Vec3(0.0f, -kSink, 0.0f));
        self.LookAt(target->transform().position());
    }
}

void Camera_Script::OnGUI() {
    const engine::Screen& screen = world().screen();
    const float h = static_cast<float>(screen.height);
    const float w2 = static_cast<float>(screen.width / 2);
    const float mw = map ? static_cast<float>(map->width()) : 0.0f;
    const float mh = map ? static_cast<float>(map->height()) : 0.0f;
    // The map keeps to the room between the controls, centred, and above a phone's home bar.
    const float clearLeft = screen.safeLeft() + mapClearLeft;
    const float clearRight = screen.safeRight() + mapClearRight;
    const float room = 2.0f * (w2 - std::max(clearLeft, clearRight));
    const float ms = mw > 0.0f ? std::clamp(room / mw, 0.0f, scals) : scals;
    perst_x = w2 + ms * mw * -0.5f;
    perst_y = h - screen.safeBottom() - ms * mh + scals * -10.0f;
    map_wied = ms * mw;
    map_height = ms * mh;
    if (Goal_Script::statefalg != 0) return;
    world().gui().DrawTexture({perst_x, perst_y, map_wied, map_height}, map);
}

void Sombra_Script::LateUpdate() { transform().SetRotation(engine::FromEuler({-90.0f, 0.0f, 0.0f})); }

}  // namespace touchline
