#include "game/presentation/steered_player_marker.hpp"

#include <cmath>

#include "engine/core/world.hpp"
#include "engine/gui/gui.hpp"
#include "engine/render/camera.hpp"
#include "game/ball/sphere.hpp"
#include "game/match/goal_script.hpp"

namespace touchline {

std::optional<SteeredPlayerMarker::EdgeArrow> SteeredPlayerMarker::ArrowFor(Vec3 p, float width,
                                                                            float height) {
    const bool inFront = p.z > 0.0f;
    if (inFront && p.x >= 0.0f && p.x <= width && p.y >= 0.0f && p.y <= height) return std::nullopt;
    const Vec2 centre{width * 0.5f, height * 0.5f};
    Vec2 d = Vec2(p.x, p.y) - centre;
    // Behind the camera the projection comes out mirrored through the centre.
    if (!inFront) d = -d;
    if (std::abs(d.x) < 1e-3f && std::abs(d.y) < 1e-3f) d = {0.0f, -1.0f};
    const float reachX = std::abs(d.x) > 1e-6f ? (centre.x - kEdgeInset) / std::abs(d.x) : INFINITY;
    const float reachY = std::abs(d.y) > 1e-6f ? (centre.y - kEdgeInset) / std::abs(d.y) : INFINITY;
    const float t = std::max(0.0f, std::min(reachX, reachY));
    const Vec2 at = centre + d * t;
    const Side side = reachX < reachY ? (d.x < 0.0f ? kLeft : kRight) : (d.y < 0.0f ? kDown : kUp);
    const float half = kArrowSize * 0.5f;
    return EdgeArrow{{at.x - half, height - at.y - half, kArrowSize, kArrowSize}, side};
}

void SteeredPlayerMarker::Start() {
    engine::Resources& res = world().resources();
    arrows = {
        res.Load<engine::Texture>("hud/edge_arrow_left"), res.Load<engine::Texture>("hud/edge_arrow_right"),
        res.Load<engine::Texture>("hud/edge_arrow_up"), res.Load<engine::Texture>("hud/edge_arrow_down")};
}

void SteeredPlayerMarker::LateUpdate() {
    if (!sphere || !ring) return;
    const engine::GameObject* steered = sphere->inputPlayer.get();
    if (steered == nullptr) return;
    engine::Transform& t = ring->transform();
    t.SetPosition(steered->transform().position() + Vec3(0.0f, kRingLift, 0.0f));
    // Its notch points the way the human steers; with the stick at rest it keeps its last turn.
    const Vec3 at = t.position();
    t.LookAt({at.x + sphere->fHorizontal, at.y, at.z + sphere->fVertical});
}

void SteeredPlayerMarker::OnGUI() {
    // The halted screens hide the match's overlays; so does this.
    if (Goal_Script::statefalg != 0 || !sphere) return;
    const engine::GameObject* steered = sphere->inputPlayer.get();
    const engine::Camera* camera = engine::Camera::Main(world());
    if (steered == nullptr || camera == nullptr) return;
    const Vec3 p =
        camera->WorldToScreenPoint(steered->transform().position() + Vec3(0.0f, kBodyHeight, 0.0f));
    const auto arrow =
        ArrowFor(p, static_cast<float>(world().screen().width), static_cast<float>(world().screen().height));
    if (arrow) world().gui().DrawTexture(arrow->rect, arrows[arrow->side]);
}

}  // namespace touchline
