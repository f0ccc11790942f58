#include "game/match/set_piece_hint.hpp"

#include <cmath>

#include "engine/core/trig.hpp"
#include "engine/core/world.hpp"
#include "engine/gui/gui.hpp"
#include "engine/render/camera.hpp"
#include "game/common/tags.hpp"
#include "game/match/goal_script.hpp"
#include "game/match/in_game_state_script.hpp"
#include "game/presentation/camera_script.hpp"

namespace touchline {

namespace {

constexpr Vec4 kArrowColor{1.0f, 0.86f, 0.1f, 0.95f};  // the selection ring's yellow
constexpr Vec4 kArrowRim{0.05f, 0.05f, 0.05f, 0.6f};
constexpr Vec4 kPanelColor{0.0f, 0.0f, 0.0f, 0.55f};
constexpr float kDotSpacing = 0.45f;  // metres between the arrow's dots
constexpr float kHeadLength = 2.2f;   // metres, each stroke of the head
constexpr float kHeadDegrees = 35.0f;
constexpr float kDotPixels = 7.0f;  // at the GUI scale of a 600-pixel screen
constexpr float kPromptPixels = 22.0f;
constexpr float kKeysPixels = 15.0f;

// A direction on the grass turned by `degrees` about the vertical (toward its right for positive).
Vec3 Turned(Vec3 d, float degrees) {
    const float a = degrees * 3.14159265f / 180.0f;
    return {d.x * engine::Cos(a) + d.z * engine::Sin(a), 0.0f, -d.x * engine::Sin(a) + d.z * engine::Cos(a)};
}

}  // namespace

std::string_view SetPieceHint::Prompt() const {
    if (!referee || Goal_Script::statefalg != 0) return {};
    const engine::GameObject* taker = referee->candidateTosaqueBanda.get();
    // The human aims only his own side's restarts; the computer's are on a timer.
    if (taker == nullptr || !taker->CompareTag(tags::kHomePlayer)) return {};
    if (referee->state == InGameState::SAQUE_BANDA_APUNTANDO) return kThrowPrompt;
    if (referee->state == InGameState::CORNER_APUNTANDO) return kCornerPrompt;
    return {};
}

void SetPieceHint::OnGUI() {
    const std::string_view prompt = Prompt();
    if (prompt.empty()) return;
    DrawArrow(*referee->candidateTosaqueBanda,
              referee->state == InGameState::CORNER_APUNTANDO ? kCornerArrowLength : kThrowArrowLength);
    DrawPrompt(prompt);
}

void SetPieceHint::DrawArrow(const engine::GameObject& taker, float length) {
    const engine::Camera* camera = engine::Camera::Main(world());
    if (camera == nullptr) return;
    const engine::Transform& t = taker.transform();
    Vec3 along = t.forward();
    along.y = 0.0f;
    if (glm::length(along) < 1e-4f) return;
    along = glm::normalize(along);
    engine::Gui& gui = world().gui();
    const float height = static_cast<float>(world().screen().height);
    const float size = kDotPixels * Camera_Script::scals;
    const auto dot = [&](const Vec3& at) {
        const Vec3 p = camera->WorldToScreenPoint(at);
        if (p.z <= 0.0f) return;  // behind the camera
        const float x = p.x;
        const float y = height - p.y;
        gui.DrawRect({x - size * 0.5f - 1.5f, y - size * 0.5f - 1.5f, size + 3.0f, size + 3.0f}, kArrowRim);
        gui.DrawRect({x - size * 0.5f, y - size * 0.5f, size, size}, kArrowColor);
    };
    // On the grass, from a step in front of his feet to the tip, then the head's two strokes.
    const Vec3 feet = t.position();
    const Vec3 tip = feet + along * length;
    for (float d = 1.0f; d < length; d += kDotSpacing) dot(feet + along * d);
    for (const float side : {-1.0f, 1.0f}) {
        const Vec3 back = Turned(along, 180.0f + side * kHeadDegrees);
        for (float d = 0.0f; d <= kHeadLength; d += kDotSpacing) dot(tip + back * d);
    }
}

void SetPieceHint::DrawPrompt(std::string_view prompt) {
    engine::Gui& gui = world().gui();
    const engine::Screen& screen = world().screen();
    const float w = screen.safeWidth();
    const float h = static_cast<float>(screen.height);
    const float s = Camera_Script::scals;
    // A band across the upper middle, clear of the score bar above and the play below it.
    const engine::ScreenRect panel{screen.safeLeft() + w * 0.1f, screen.safeTop() + h * 0.16f, w * 0.8f,
                                   s * 62.0f};
    gui.DrawRect(panel, kPanelColor);
    engine::GuiStyle style;
    style.font = font;
    style.alignment = engine::TextAnchor::MiddleCenter;
    style.shrinkToFit = true;
    style.fontSize = static_cast<int>(std::lround(kPromptPixels * s));
    gui.Label({panel.x + 8.0f, panel.y, panel.width - 16.0f, s * 38.0f}, prompt, style);
    style.fontSize = static_cast<int>(std::lround(kKeysPixels * s));
    style.textColor = {0.75f, 0.82f, 0.95f, 1.0f};
    gui.Label({panel.x + 8.0f, panel.y + s * 36.0f, panel.width - 16.0f, s * 22.0f}, kKeysPrompt, style);
}

}  // namespace touchline
