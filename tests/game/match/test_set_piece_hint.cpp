// The hint while the human aims a throw-in or a corner: the prompt, and the arrow on the grass
// from the taker the way he faces, on the screen as the camera sees it.
#include <gtest/gtest.h>

#include <string>

#include "engine/gui/gui.hpp"
#include "engine/render/camera.hpp"
#include "game/match/goal_script.hpp"
#include "game/match/set_piece_hint.hpp"
#include "game/process_statics.hpp"
#include "tests/support/small_pitch.hpp"

namespace touchline::testing {
namespace {

// Puts a camera, the hint and two possible takers on a small pitch, then reads the hint back from
// the GUI's draw list. The setup is done in the constructor, after the SmallPitch base has been
// built.
class SetPieceHintTest : public ::testing::Test, protected SmallPitch {
protected:
    SetPieceHintTest() {
        // Statics outlive a single test: the last prompt row leaves Goal_Script::statefalg at 150,
        // and a halt hides the hint.
        ResetProcessStatics();
        // Fixed so that projected pixels are repeatable; OnScreen() uses this height to turn the y
        // axis over.
        world.screen().width = 1280;
        world.screen().height = 720;
        AddMainCamera({20.0f, 14.0f, -12.0f});
        cameraObject->transform().LookAt({30.0f, 0.0f, 4.0f});
        camera = &cameraObject->AddComponent<engine::Camera>();
        hint = &AddObject("hint", {0.0f, 0.0f, 0.0f}).AddComponent<SetPieceHint>();
        hint->referee = referee;
        // Both takers stand on the same spot, so a difference in the hint can come from who takes
        // the throw and not from where he is.
        homeTaker = &AddObject("home taker", {34.0f, 0.25f, 0.0f}, tags::kHomePlayer);
        awayTaker = &AddObject("away taker", {34.0f, 0.25f, 0.0f}, tags::kAwayPlayer);
        Frames(1);
    }

    // The solid dots the arrow is drawn with: small square rects without a texture.
    std::vector<Vec2> Dots() {
        std::vector<Vec2> out;
        for (const engine::DrawCommand& c : world.gui().drawList().commands()) {
            if (c.kind != engine::DrawCommand::Kind::Texture || c.texture != nullptr) continue;
            if (c.rect.width > 20.0f) continue;  // the prompt's panel
            // Keeps the centre of the dot, which makes the comparison with a projected point
            // independent of the dot's size.
            out.push_back({c.rect.x + c.rect.width / 2, c.rect.y + c.rect.height / 2});
        }
        return out;
    }

    // Where a point of the world shows, top-left pixels.
    Vec2 OnScreen(Vec3 at) {
        // The camera counts y up from the bottom edge while GUI rects count down from the top: a y
        // of 700 on a 720-pixel screen becomes 20.
        const Vec3 p = camera->WorldToScreenPoint(at);
        return {p.x, static_cast<float>(world.screen().height) - p.y};
    }

    // The arrow is a row of separate dots, so a point counts as covered when one of their centres
    // is within 4 pixels of it.
    static bool Near(const std::vector<Vec2>& dots, Vec2 at) {
        for (const Vec2& d : dots) {
            if (glm::distance(d, at) < 4.0f) return true;
        }
        return false;
    }

    engine::Camera* camera = nullptr;
    SetPieceHint* hint = nullptr;
    engine::GameObject* homeTaker = nullptr;
    engine::GameObject* awayTaker = nullptr;
};

// The hint needs an aiming state, a home taker and no halt at the same time. The rows without a
// prompt each break one of these.
TEST_F(SetPieceHintTest, PromptsOnlyWhileTheHumanAims) {
    struct Case {
        const char* name;
        InGameState::Value state;
        bool homeTakes;
        int halt;
        const char* prompt;  // null: no hint at all
    };
    const Case cases[] = {
        {"home throw-in", InGameState::SAQUE_BANDA_APUNTANDO, true, 0, SetPieceHint::kThrowPrompt},
        {"home corner", InGameState::CORNER_APUNTANDO, true, 0, SetPieceHint::kCornerPrompt},
        {"the computer's throw-in", InGameState::SAQUE_BANDA_APUNTANDO, false, 0, nullptr},
        {"the throw under way", InGameState::SAQUE_BANDA_SACANDO, true, 0, nullptr},
        {"the corner's run-up", InGameState::CORNER_SACANDO, true, 0, nullptr},
        {"open play", InGameState::PLAYING, true, 0, nullptr},
        {"paused while aiming", InGameState::SAQUE_BANDA_APUNTANDO, true, 150, nullptr},
    };
    // Every row sets state, taker and halt again, because all rows share one world and would
    // otherwise inherit the values of the row before.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        referee->state = c.state;
        referee->candidateTosaqueBanda = c.homeTakes ? homeTaker : awayTaker;
        Goal_Script::statefalg = c.halt;
        Frames(1);
        const engine::DrawList& drawn = world.gui().drawList();
        // With no hint expected, both prompts and the arrow must be missing; checking one text
        // would overlook a wrong prompt.
        if (c.prompt == nullptr) {
            EXPECT_EQ(drawn.FindText(SetPieceHint::kThrowPrompt), nullptr);
            EXPECT_EQ(drawn.FindText(SetPieceHint::kCornerPrompt), nullptr);
            EXPECT_TRUE(Dots().empty());
            continue;
        }
        EXPECT_NE(drawn.FindText(c.prompt), nullptr);
        EXPECT_NE(drawn.FindText(SetPieceHint::kKeysPrompt), nullptr);
        EXPECT_FALSE(Dots().empty());
    }
}

TEST_F(SetPieceHintTest, TheArrowRunsFromTheTakerTheWayHeFaces) {
    referee->state = InGameState::SAQUE_BANDA_APUNTANDO;
    referee->candidateTosaqueBanda = homeTaker;
    // Taken once, since the taker only turns between the two directions and stays where he is.
    const Vec3 feet = homeTaker->transform().position();
    // Straight into the pitch and diagonally up it. The diagonal is normalised so that multiplying
    // by the arrow length reaches the tip and not 1.41 times as far.
    for (const Vec3 toward : {Vec3(-1.0f, 0.0f, 0.0f), engine::Normalized(Vec3(-1.0f, 0.0f, 1.0f))}) {
        homeTaker->transform().LookAt(feet + toward);
        Frames(1);
        const std::vector<Vec2> dots = Dots();
        // For the first direction this is world (33, 0.25, 0), one unit from the taker's feet,
        // projected to the screen.
        EXPECT_TRUE(Near(dots, OnScreen(feet + toward * 1.0f))) << "starts a step in front of him";
        EXPECT_TRUE(Near(dots, OnScreen(feet + toward * SetPieceHint::kThrowArrowLength))) << "the tip";
        // Rules out an arrow that is drawn through him or the wrong way round.
        EXPECT_FALSE(Near(dots, OnScreen(feet - toward * 4.0f))) << "nothing behind him";
    }
}

}  // namespace
}  // namespace touchline::testing
