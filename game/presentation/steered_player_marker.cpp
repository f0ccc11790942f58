#include "game/presentation/steered_player_marker.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/world.hpp"
#include "engine/gui/gui.hpp"
#include "engine/render/camera.hpp"
#include "game/ball/sphere.hpp"
#include "game/match/goal_script.hpp"
#include "game/match/in_game_state_script.hpp"
#include "game/presentation/camera_script.hpp"

namespace touchline {

namespace {

bool Overlap(const engine::ScreenRect& a, const engine::ScreenRect& b, float gap) {
    return a.x < b.xMax() + gap && b.x < a.xMax() + gap && a.y < b.yMax() + gap && b.y < a.yMax() + gap;
}

// The box a retained label's text takes, from its anchor point: a glyph is at most about seven
// tenths of the font size wide, a line a little taller than the size.
engine::ScreenRect TextBox(const engine::GuiText& label, float screenHeight) {
    const float w = 0.7f * static_cast<float>(label.fontSize) * static_cast<float>(label.text.size());
    const float h = 1.2f * static_cast<float>(label.fontSize);
    const int a = static_cast<int>(label.anchor);  // rows of three: upper, middle, lower
    const float across = 0.5f * static_cast<float>(a % 3);
    const float down = 0.5f * static_cast<float>(a / 3);
    const engine::Vec2 at = engine::FlipY(label.screenPointFromBottomLeft(), screenHeight);
    return {at.x - across * w, at.y - down * h, w, h};
}

}  // namespace

std::optional<SteeredPlayerMarker::EdgeArrow> SteeredPlayerMarker::ArrowFor(
    Vec3 p, float width, float height, std::span<const engine::ScreenRect> hud) {
    const bool inFront = p.z > 0.0f;
    if (inFront && p.x >= 0.0f && p.x <= width && p.y >= 0.0f && p.y <= height) return std::nullopt;
    const Vec2 centre{width * 0.5f, height * 0.5f};
    Vec2 d = Vec2(p.x, p.y) - centre;
    // Behind the camera the projection comes out mirrored through the centre.
    if (!inFront) d = -d;
    if (std::abs(d.x) < 1e-3f && std::abs(d.y) < 1e-3f) d = {0.0f, -1.0f};
    const float reachX = std::abs(d.x) > 1e-6f ? (centre.x - kEdgeInset) / std::abs(d.x) : INFINITY;
    const float reachY = std::abs(d.y) > 1e-6f ? (centre.y - kEdgeInset) / std::abs(d.y) : INFINITY;
    const Side side = reachX < reachY ? (d.x < 0.0f ? kLeft : kRight) : (d.y < 0.0f ? kDown : kUp);
    const float half = kArrowSize * 0.5f;
    const auto rectAt = [&](float t) {
        const Vec2 at = centre + d * t;
        return engine::ScreenRect{at.x - half, height - at.y - half, kArrowSize, kArrowSize};
    };
    const auto clear = [&](const engine::ScreenRect& r) {
        return std::none_of(hud.begin(), hud.end(),
                            [&](const engine::ScreenRect& h) { return Overlap(r, h, kHudGap); });
    };
    // From the edge in towards the centre, a few pixels at a time, until nothing of the HUD is
    // under it: it stays on the line towards him.
    const float step = 4.0f / std::hypot(d.x, d.y);
    float t = std::max(0.0f, std::min(reachX, reachY));
    while (t > 0.0f && !clear(rectAt(t))) t = std::max(0.0f, t - step);
    return EdgeArrow{rectAt(t), side};
}

std::span<const engine::ScreenRect> SteeredPlayerMarker::HudRects() {
    const engine::Screen& screen = world().screen();
    std::vector<engine::ScreenRect>& rects = hudRects_;
    rects.clear();
    rects.push_back(Sphere::ScoreBarRect(screen));
    rects.push_back(
        {Camera_Script::perst_x, Camera_Script::perst_y, Camera_Script::map_wied, Camera_Script::map_height});
    if (const InGameState_Script* referee = sphere ? sphere->ingame.get() : nullptr) {
        rects.push_back(referee->PauseIconRect());
        for (const engine::GuiText* label : {referee->scorer_local.get(), referee->scorer_visiting.get()}) {
            if (label != nullptr) rects.push_back(TextBox(*label, static_cast<float>(screen.height)));
        }
    }
    for (const engine::Ref<engine::GuiTexture>& control : controls) {
        if (control)
            rects.push_back(
                engine::FlipY(control->screenRectFromBottomLeft(), static_cast<float>(screen.height)));
    }
    return rects;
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
    const auto arrow = ArrowFor(p, static_cast<float>(world().screen().width),
                                static_cast<float>(world().screen().height), HudRects());
    if (arrow) world().gui().DrawTexture(arrow->rect, arrows[arrow->side]);
}

}  // namespace touchline
