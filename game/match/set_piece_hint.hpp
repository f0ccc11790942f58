#pragma once
// While the human aims a throw-in or a corner, shows what to do: an arrow on the grass from the
// taker along the way the ball will go, and a short prompt. The set piece waits for the pass
// button and nothing else on the screen says so. It writes nothing of the match.
#include <string_view>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/resources/resources.hpp"
#include "game/common/types.hpp"

namespace touchline {

class InGameState_Script;

class SetPieceHint : public engine::Component {
public:
    // Metres of grass the arrow covers in front of the taker.
    static constexpr float kThrowArrowLength = 8.0f;
    static constexpr float kCornerArrowLength = 12.0f;
    static constexpr const char* kThrowPrompt = "THROW-IN: aim with the stick, then PASS to throw";
    static constexpr const char* kCornerPrompt = "CORNER: aim with the stick, then PASS to kick";
    static constexpr const char* kKeysPrompt = "keys: arrows to aim, Space to take it";

    engine::Ref<InGameState_Script> referee;
    const engine::Font* font = nullptr;

    // The prompt for the set piece the human is aiming now, or empty when he aims none.
    std::string_view Prompt() const;

    void OnGUI() override;

private:
    void DrawArrow(const engine::GameObject& taker, float length);
    void DrawPrompt(std::string_view prompt);
};

}  // namespace touchline
