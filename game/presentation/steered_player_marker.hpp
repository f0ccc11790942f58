#pragma once
// Helps the eye find the player the human steers: keeps the selection ring under his feet and
// turned the way he is steered in every state of the match (it is the ring's only writer), and
// while he is off the screen draws an arrow at its edge, on the line from the screen's centre
// towards him, drawn in from the edge as far as it takes to keep clear of the HUD. It writes no
// one's state and changes nothing of the match.
#include <array>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"
#include "engine/gui/retained.hpp"
#include "engine/resources/resources.hpp"
#include "game/common/types.hpp"

namespace touchline {

class Sphere;

class SteeredPlayerMarker : public engine::Component {
public:
    enum Side { kLeft, kRight, kUp, kDown };
    static constexpr float kArrowSize = 48.0f;
    static constexpr float kEdgeInset = 40.0f;  // from the screen's edge to the arrow's centre
    static constexpr float kRingLift = 0.1f;    // as the ball lifts it
    static constexpr float kBodyHeight = 0.9f;  // the point of him that must be on screen
    static constexpr float kHudGap = 6.0f;      // kept between the arrow and the HUD

    engine::Ref<Sphere> sphere;
    engine::Ref<engine::GameObject> ring;
    // The on-screen controls the arrow keeps clear of, besides the score bar, the pause icon, the
    // score labels and the minimap, which it finds itself.
    std::vector<engine::Ref<engine::GuiTexture>> controls;

    // Loaded at start from "hud/edge_arrow_left", "_right", "_up" and "_down".
    std::array<const engine::Texture*, 4> arrows{};

    struct EdgeArrow {
        engine::ScreenRect rect;  // top-left origin
        Side side;
    };
    // The arrow for a screen point (pixels from the bottom-left, z the depth in front of the
    // camera), or none while the point is on a screen of `width` by `height`; it keeps clear of
    // the rects (top-left pixels) of `hud`.
    static std::optional<EdgeArrow> ArrowFor(Vec3 screenPoint, float width, float height,
                                             std::span<const engine::ScreenRect> hud = {});
    // What the HUD covers now, in top-left pixels; valid until the next call.
    std::span<const engine::ScreenRect> HudRects();

    void Start() override;
    void LateUpdate() override;
    void OnGUI() override;

private:
    std::vector<engine::ScreenRect> hudRects_;  // kept, so that each frame reuses its memory
};

}  // namespace touchline
