// The on-screen pass and shoot buttons, and the picture that hides while the match is halted.
#include <gtest/gtest.h>
#include <algorithm>

#include "engine/gui/retained.hpp"
#include "engine/input/input.hpp"
#include "game/ball/button_press_look.hpp"
#include "game/ball/pass_pause.hpp"
#include "game/ball/pass_script.hpp"
#include "game/ball/shoot_script.hpp"
#include "tests/game/ball/ball_fixture.hpp"

namespace touchline::testing {
namespace {

constexpr Vec2 kOnButton{550.0f, 150.0f};
constexpr Vec2 kOffButton{100.0f, 100.0f};

class ActionButtonTest : public BallFixture {
protected:
    void SetUp() override {
        BallFixture::SetUp();
        AddBall();
    }

    template <class Button>
    Button& AddButton() {
        engine::GameObject& o = world.CreateObject("button");
        auto& face = o.AddComponent<engine::GuiTexture>();
        face.texture = &picture;
        face.pixelInset = {500.0f, 100.0f, 100.0f, 100.0f};
        auto& b = o.AddComponent<Button>();
        b.sphere = ballObject;
        return b;
    }

    engine::Input& input() { return world.input(); }
    engine::Texture picture{"button", 100, 100};
};

TEST_F(ActionButtonTest, ShootHoldCountsOnlyStillFramesAndReleaseLatches) {
    AddButton<Shoot_Script>();
    input().PointerDown(0, kOnButton);
    Frames(1);  // the first frame of a press is not a still one
    EXPECT_FALSE(ball->pressiPhoneShootButton);
    Frames(2);
    EXPECT_TRUE(ball->pressiPhoneShootButton);
    EXPECT_GT(ball->timeShootButtonPressed, 0.0f);

    input().PointerMove(0, kOnButton + Vec2(3.0f, 0.0f));
    Frames(1);
    EXPECT_FALSE(ball->pressiPhoneShootButton);
    // Whichever of the button and the ball updates first, the ball sees the moving frame within
    // two frames and its hold timer starts again from 0.
    float shortestHold = ball->timeShootButtonPressed;
    Frames(1);
    shortestHold = std::min(shortestHold, ball->timeShootButtonPressed);
    EXPECT_TRUE(ball->pressiPhoneShootButton);
    EXPECT_EQ(shortestHold, 0.0f);
    Frames(1);
    EXPECT_GT(ball->timeShootButtonPressed, 0.0f);
    EXPECT_LE(ball->timeShootButtonPressed, 2.0f * kEighth);

    input().PointerUp(0, kOnButton);
    Frames(1);
    EXPECT_FALSE(ball->pressiPhoneShootButton);
    EXPECT_TRUE(ball->pressiPhoneShootButtonEnded);
    Frames(3);  // no finger on the screen: both flags stay
    EXPECT_FALSE(ball->pressiPhoneShootButton);
    EXPECT_TRUE(ball->pressiPhoneShootButtonEnded);
    EXPECT_TRUE(ball->bShootButtonFinished);
}

TEST_F(ActionButtonTest, PassIsATapThatHoldsUntilTheNextTouch) {
    AddButton<Pass_Script>();
    input().PointerDown(0, kOnButton);
    Frames(2);
    EXPECT_FALSE(ball->pressiPhonePassButton);  // held, not yet a tap
    input().PointerUp(0, kOnButton);
    Frames(1);
    EXPECT_TRUE(ball->pressiPhonePassButton);
    Frames(3);
    EXPECT_TRUE(ball->pressiPhonePassButton);
    EXPECT_TRUE(ball->bPassButton);
    input().PointerDown(1, kOffButton);
    Frames(1);
    EXPECT_FALSE(ball->pressiPhonePassButton);
}

TEST_F(ActionButtonTest, FingerLiftedOffTheButtonRegistersNothing) {
    AddButton<Pass_Script>();
    AddButton<Shoot_Script>();
    input().PointerDown(0, kOnButton);
    Frames(1);
    input().PointerMove(0, kOffButton);
    Frames(1);
    input().PointerUp(0, kOffButton);
    Frames(1);
    EXPECT_FALSE(ball->pressiPhonePassButton);
    EXPECT_FALSE(ball->pressiPhoneShootButtonEnded);
}

TEST_F(ActionButtonTest, TheLastListedTouchDecides) {
    AddButton<Pass_Script>();
    input().PointerDown(0, kOnButton);   // listed first
    input().PointerDown(1, kOffButton);  // the steering finger, listed after it
    Frames(2);
    input().PointerUp(0, kOnButton);
    Frames(1);
    EXPECT_FALSE(ball->pressiPhonePassButton);

    input().PointerDown(2, kOnButton);  // now listed after the steering finger
    Frames(1);
    input().PointerUp(2, kOnButton);
    Frames(1);
    EXPECT_TRUE(ball->pressiPhonePassButton);
}

TEST_F(ActionButtonTest, PausePictureHidesWhileTheMatchIsHalted) {
    engine::GameObject& o = world.CreateObject("pause");
    auto& face = o.AddComponent<engine::GuiTexture>();
    face.color = {0.2f, 0.4f, 0.6f, 0.5f};
    o.AddComponent<Pass_pause>();
    for (const int halt : {0, 1, 150, 0}) {
        Goal_Script::statefalg = halt;
        Frames(1);
        EXPECT_FLOAT_EQ(face.color.a, halt != 0 ? 0.0f : 1.0f) << halt;
        EXPECT_FLOAT_EQ(face.color.r, 0.2f);
        EXPECT_FLOAT_EQ(face.color.b, 0.6f);
    }
}

// A button looks pressed while a finger is on it or its key is held, and only then; the alpha
// the halted match sets is left alone.
TEST_F(ActionButtonTest, AButtonLooksPressedWhileAFingerOrItsKeyIsOnIt) {
    engine::GameObject& o = world.CreateObject("button");
    auto& face = o.AddComponent<engine::GuiTexture>();
    face.texture = &picture;
    face.pixelInset = {500.0f, 100.0f, 100.0f, 100.0f};
    face.color.a = 0.5f;
    o.AddComponent<ButtonPressLook>().key = engine::KeyCode::Space;
    const auto pressed = [&] { return face.color.r < 1.0f; };
    Frames(1);
    EXPECT_FALSE(pressed());

    input().PointerDown(0, kOnButton);
    Frames(1);
    EXPECT_TRUE(pressed()) << "as the finger lands";
    EXPECT_FLOAT_EQ(face.color.r, ButtonPressLook::kPressedShade);
    EXPECT_FLOAT_EQ(face.color.a, 0.5f);
    Frames(2);
    EXPECT_TRUE(pressed()) << "while it stays";
    input().PointerUp(0, kOnButton);
    Frames(1);
    EXPECT_FALSE(pressed()) << "the finger lifted";

    input().PointerDown(1, kOffButton);
    Frames(1);
    EXPECT_FALSE(pressed()) << "a finger elsewhere";
    input().PointerUp(1, kOffButton);
    Frames(1);

    input().KeyDown(engine::KeyCode::Space);
    Frames(1);
    EXPECT_TRUE(pressed()) << "its key held";
    input().KeyUp(engine::KeyCode::Space);
    Frames(1);
    EXPECT_FALSE(pressed());
    EXPECT_FLOAT_EQ(face.color.a, 0.5f);
}

}  // namespace
}  // namespace touchline::testing
