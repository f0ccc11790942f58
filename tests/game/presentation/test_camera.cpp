// The match camera in every match state, its framing of a corner, and the minimap's rectangle on
// screens of different sizes.
#include <gtest/gtest.h>

#include <string>

#include "engine/gui/gui.hpp"
#include "game/match/goal_script.hpp"
#include "tests/game/presentation/presentation_fixture.hpp"
#include "tests/support/expect_near.hpp"

namespace touchline::testing {
namespace {

enum class Shot { Follows, BehindTheTaker, StandsStill };

struct StateCase {
    InGameState::Value state;
    Shot shot;
};

// Each state with what the camera does in it.
const StateCase kStates[] = {
    {InGameState::PLAYING, Shot::Follows},
    {InGameState::KICK_OFF, Shot::StandsStill},
    {InGameState::GOAL, Shot::StandsStill},
    {InGameState::SAQUE_BANDA, Shot::StandsStill},
    {InGameState::SAQUE_BANDA_APUNTANDO, Shot::StandsStill},
    {InGameState::SAQUE_BANDA_SACANDO, Shot::StandsStill},
    {InGameState::SAQUE_BANDA_SACADO, Shot::StandsStill},
    {InGameState::CORNER, Shot::StandsStill},
    {InGameState::CORNER_APUNTANDO, Shot::BehindTheTaker},
    {InGameState::CORNER_SACANDO, Shot::BehindTheTaker},
    {InGameState::CORNER_SACANDO_2, Shot::StandsStill},
    {InGameState::CORNER_SACADO, Shot::StandsStill},
    {InGameState::SAQUE_PUERTA, Shot::StandsStill},
    {InGameState::SAQUE_PUERTA_CARRERILLA, Shot::Follows},
    {InGameState::SAQUE_PUERTA_SACANDO, Shot::Follows},
};

// How far the camera may be from where it should be, in metres (or along a unit direction).
constexpr float kCameraTolerance = 1e-3f;

class MatchCamera : public PresentationFixture {};

TEST_F(MatchCamera, FollowsFramesTheCornerOrStandsStillByTheMatchState) {
    Frames(1);
    for (const StateCase& c : kStates) {
        SCOPED_TRACE(MatchStateName(c.state));
        referee->state = c.state;
        referee->candidateTosaqueBanda = taker;
        engine::Transform& self = cameraObject->transform();
        self.SetPosition({3.0f, 20.0f, -30.0f});
        self.SetRotation(engine::AngleAxis(25.0f, engine::kUp));
        const Vec3 from = self.position();
        const Quat facing = self.rotation();
        Frames(1);
        const Vec3 ball = target->transform().position();
        switch (c.shot) {
            case Shot::Follows: {
                // A twentieth of the way to the target's offset point, and 0.3 lower.
                const Vec3 goal = ball + camera->targetOffsetPos;
                ExpectNear(self.position(), from + (goal - from) * 0.05f - Vec3(0.0f, 0.3f, 0.0f),
                           kCameraTolerance);
                ExpectNear(self.forward(), engine::Normalized(ball - self.position()), kCameraTolerance);
                break;
            }
            case Shot::BehindTheTaker: {
                const engine::Transform& t = taker->transform();
                ExpectNear(self.position(),
                           t.position() - t.forward() * 15.0f + t.up() * 3.0f - Vec3(0.0f, 0.3f, 0.0f),
                           kCameraTolerance);
                ExpectNear(self.forward(), engine::Normalized(ball - self.position()), kCameraTolerance);
                break;
            }
            case Shot::StandsStill:
                ExpectNear(self.position(), from, kCameraTolerance);
                EXPECT_NEAR(engine::Angle(self.rotation(), facing), 0.0f, 1e-3f);
                break;
        }
    }
}

TEST_F(MatchCamera, ACornerWithoutATakerLeavesTheCameraWhereItIs) {
    Frames(1);
    referee->state = InGameState::CORNER_APUNTANDO;
    referee->candidateTosaqueBanda = nullptr;
    const Vec3 from = cameraObject->transform().position();
    Frames(1);
    ExpectNear(cameraObject->transform().position(), from, kCameraTolerance);
}

TEST_F(MatchCamera, AStillTargetIsApproachedToSixBelowItsOffsetPoint) {
    Frames(1);
    referee->state = InGameState::PLAYING;
    Frames(600);
    const Vec3 goal = target->transform().position() + camera->targetOffsetPos;
    ExpectNear(cameraObject->transform().position(), goal - Vec3(0.0f, 6.0f, 0.0f), 1e-2f);
}

// ---- The minimap ----

struct ScreenCase {
    int width;
    int height;
};

TEST(Minimap, IsCentredAtTheBottomAndScaledToTheScreenHeight) {
    for (const ScreenCase c :
         {ScreenCase{800, 600}, ScreenCase{1920, 1080}, ScreenCase{1281, 720}, ScreenCase{480, 320}}) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        ResetProcessStatics();
        CameraPitch screen(c.width, c.height);
        screen.Frames(1);
        const float s = static_cast<float>(c.height) / 600.0f;
        EXPECT_FLOAT_EQ(Camera_Script::scals, s);
        EXPECT_FLOAT_EQ(Camera_Script::map_wied, s * kMapWidth);
        EXPECT_FLOAT_EQ(Camera_Script::map_height, s * kMapHeight);
        EXPECT_FLOAT_EQ(Camera_Script::perst_x, static_cast<float>(c.width / 2) - s * kMapWidth * 0.5f);
        EXPECT_FLOAT_EQ(Camera_Script::perst_y, static_cast<float>(c.height) - s * kMapHeight - 10.0f * s);
        const engine::DrawCommand* drawn = screen.world.gui().drawList().FindTexture(screen.map);
        ASSERT_NE(drawn, nullptr);
        EXPECT_FLOAT_EQ(drawn->rect.x, Camera_Script::perst_x);
        EXPECT_FLOAT_EQ(drawn->rect.y, Camera_Script::perst_y);
        EXPECT_FLOAT_EQ(drawn->rect.width, Camera_Script::map_wied);
        EXPECT_FLOAT_EQ(drawn->rect.height, Camera_Script::map_height);

        // Halted: nothing drawn, the rectangle still kept up to date.
        Goal_Script::statefalg = 150;
        screen.world.screen().width = c.width + 100;
        screen.Frames(1);
        EXPECT_EQ(screen.world.gui().drawList().FindTexture(screen.map), nullptr);
        EXPECT_FLOAT_EQ(Camera_Script::perst_x,
                        static_cast<float>((c.width + 100) / 2) - s * kMapWidth * 0.5f);
    }
}

}  // namespace
}  // namespace touchline::testing
