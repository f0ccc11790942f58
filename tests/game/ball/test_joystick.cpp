// The touch joystick: set-up, latching a finger, both modes, dead zone, taps and the registry.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/core/world.hpp"
#include "engine/gui/retained.hpp"
#include "engine/input/input.hpp"
#include "engine/log/log.hpp"
#include "game/ball/joystick_script.hpp"
#include "game/common/tags.hpp"
#include "tests/game/ball/ball_fixture.hpp"

namespace touchline::testing {
namespace {

constexpr float kDt = 0.1f;

class JoystickTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetProcessStatics();
        world.log().KeepRecent(64);
        world.screen() = {1000, 500};
    }

    // A joystick whose rest rect is `inset` in absolute pixels (anchored at the screen's corner),
    // unless `anchor` moves it.
    Joystick_Script& AddStick(engine::ScreenRect inset, bool touchPad = false,
                              Vec3 anchor = {0.0f, 0.0f, 0.0f}) {
        engine::GameObject& o = world.CreateObject("stick");
        o.SetTag(tags::kJoystick);
        o.transform().SetPosition(anchor);
        auto& face = o.AddComponent<engine::GuiTexture>();
        face.texture = &picture;
        face.pixelInset = inset;
        return o.AddComponent<Joystick_Script>(touchPad);
    }

    void Frame() { world.Frame(kDt); }
    engine::Input& input() { return world.input(); }

    engine::World world;
    engine::Texture picture{"joystick", 64, 64};
};

TEST_F(JoystickTest, SetUpMakesTheRestRectAbsoluteAndBuildsTheStickBox) {
    Joystick_Script& js = AddStick({10.0f, 20.0f, 100.0f, 80.0f}, false, {0.1f, 0.2f, 5.0f});
    EXPECT_EQ(js.defaultRect, (engine::ScreenRect{110.0f, 120.0f, 100.0f, 80.0f}));
    const Vec3 moved = js.transform().position();
    EXPECT_FLOAT_EQ(moved.x, 0.0f);
    EXPECT_FLOAT_EQ(moved.y, 0.0f);
    EXPECT_FLOAT_EQ(moved.z, 5.0f);
    EXPECT_EQ(js.gui->pixelInset, js.defaultRect);
    EXPECT_EQ(js.guiTouchOffset, Vec2(50.0f, 40.0f));
    EXPECT_EQ(js.guiCenter, Vec2(160.0f, 160.0f));
    EXPECT_EQ(js.guiBoundary.min, Vec2(60.0f, 80.0f));
    EXPECT_EQ(js.guiBoundary.max, Vec2(160.0f, 160.0f));
    EXPECT_TRUE(Joystick_Script::enumeratedJoysticks);
    ASSERT_EQ(Joystick_Script::joysticks.size(), 1u);
    EXPECT_EQ(Joystick_Script::joysticks[0].get(), &js);
}

TEST_F(JoystickTest, NoTextureTurnsTheJoystickOff) {
    engine::GameObject& o = world.CreateObject("stick");
    o.AddComponent<engine::GuiTexture>();
    o.AddComponent<Joystick_Script>();
    EXPECT_TRUE(world.log().Contains("Joystick object requires a valid texture!"));
    EXPECT_FALSE(o.activeSelf());
}

TEST_F(JoystickTest, TaggedObjectWithoutAJoystickStopsTheRegistry) {
    world.CreateObject("impostor").SetTag(tags::kJoystick);
    Joystick_Script& js = AddStick({0.0f, 0.0f, 100.0f, 100.0f});
    EXPECT_TRUE(world.log().Contains("Error collecting Joystick objects: "));
    EXPECT_FALSE(Joystick_Script::enumeratedJoysticks);
    EXPECT_FALSE(js.enabled());
    input().PointerDown(0, {50.0f, 50.0f});
    Frame();
    EXPECT_EQ(js.position, Vec2(0.0f));
}

TEST_F(JoystickTest, StickFollowsTheFingerWithinHalfAPictureAndReleasesOnLift) {
    Joystick_Script& js = AddStick({100.0f, 100.0f, 100.0f, 100.0f});
    input().PointerDown(3, {150.0f, 150.0f});  // the centre
    Frame();
    EXPECT_TRUE(js.isFingerDown());
    EXPECT_EQ(js.lastFingerId, 3);
    EXPECT_EQ(js.position, Vec2(0.0f));

    input().PointerMove(3, {175.0f, 130.0f});
    Frame();
    EXPECT_FLOAT_EQ(js.position.x, 0.5f);
    EXPECT_FLOAT_EQ(js.position.y, -0.4f);

    input().PointerMove(3, {900.0f, -400.0f});  // far off the picture: still latched, clamped
    Frame();
    EXPECT_EQ(js.position, Vec2(1.0f, -1.0f));
    EXPECT_EQ(js.gui->pixelInset, (engine::ScreenRect{150.0f, 50.0f, 100.0f, 100.0f}));

    input().PointerUp(3, {900.0f, -400.0f});
    Frame();
    EXPECT_FALSE(js.isFingerDown());
    EXPECT_EQ(js.position, Vec2(0.0f));
    EXPECT_EQ(js.gui->pixelInset, js.defaultRect);
}

// A phone turned round brings its notch to the other side, and the match lays its controls out
// larger on a larger screen: the stick's rest follows both, but never from under a finger.
TEST_F(JoystickTest, TheRestFollowsTheSafeAreaAndANewInsetBetweenTouchesOnly) {
    Joystick_Script& js = AddStick({100.0f, 200.0f, 100.0f, 100.0f});
    world.screen().safe = {50.0f, 0.0f, 0.0f, 0.0f};
    Frame();
    EXPECT_EQ(js.defaultRect, (engine::ScreenRect{150.0f, 200.0f, 100.0f, 100.0f}));
    EXPECT_EQ(js.guiCenter, Vec2(200.0f, 250.0f));
    EXPECT_EQ(js.gui->pixelInset, js.defaultRect);

    input().PointerDown(3, {200.0f, 250.0f});  // the centre
    Frame();
    ASSERT_TRUE(js.isFingerDown());
    world.screen().safe = {};
    js.SetRestInset({100.0f, 200.0f, 120.0f, 120.0f});
    Frame();
    EXPECT_EQ(js.defaultRect, (engine::ScreenRect{150.0f, 200.0f, 100.0f, 100.0f})) << "held: left alone";
    EXPECT_EQ(js.position, Vec2(0.0f));

    input().PointerUp(3, {200.0f, 250.0f});
    Frame();
    Frame();
    EXPECT_EQ(js.defaultRect, (engine::ScreenRect{100.0f, 200.0f, 120.0f, 120.0f}));
    EXPECT_EQ(js.guiTouchOffset, Vec2(60.0f, 60.0f));
    EXPECT_EQ(js.guiBoundary.min, Vec2(40.0f, 140.0f));
    EXPECT_EQ(js.gui->pixelInset, js.defaultRect);
}

TEST_F(JoystickTest, WithoutTouchesTheJoystickRestsInEveryFrame) {
    Joystick_Script& js = AddStick({100.0f, 100.0f, 100.0f, 100.0f});
    js.lastFingerId = 7;
    js.position = {0.3f, 0.3f};
    js.gui->pixelInset.x = 120.0f;
    Frame();
    EXPECT_EQ(js.lastFingerId, -1);
    EXPECT_EQ(js.position, Vec2(0.0f));
    EXPECT_EQ(js.gui->pixelInset, js.defaultRect);
}

TEST_F(JoystickTest, TouchPadDeflectsByHalfTheZoneAndFades) {
    Joystick_Script& js = AddStick({0.0f, 0.0f, 200.0f, 100.0f}, true);
    js.fadeGUI = true;
    input().PointerDown(0, {80.0f, 40.0f});
    Frame();
    EXPECT_FLOAT_EQ(js.gui->color.a, Joystick_Script::kFadeLatched);
    EXPECT_EQ(js.fingerDownPos, Vec2(80.0f, 40.0f));

    input().PointerMove(0, {180.0f, 65.0f});  // half the width right, a quarter of the height up
    Frame();
    EXPECT_FLOAT_EQ(js.position.x, 1.0f);
    EXPECT_FLOAT_EQ(js.position.y, 0.5f);
    input().PointerMove(0, {400.0f, 65.0f});
    Frame();
    EXPECT_FLOAT_EQ(js.position.x, 1.0f);
    EXPECT_EQ(js.gui->pixelInset, js.defaultRect);  // the pad itself stays put

    input().PointerUp(0, {400.0f, 65.0f});
    Frame();
    EXPECT_EQ(js.position, Vec2(0.0f));
    EXPECT_FLOAT_EQ(js.gui->color.a, Joystick_Script::kFadeReleased);
}

TEST_F(JoystickTest, DeadZoneAndNormalisation) {
    struct Case {
        float deflection;
        bool normalize;
        float expected;
    };
    // A 200-pixel pad: the deflection is the finger's x offset / 100.
    for (const Case c : {Case{0.1f, true, 0.0f}, Case{0.6f, true, 0.5f}, Case{-1.0f, true, -1.0f},
                         Case{0.6f, false, 0.6f}, Case{0.2f, false, 0.2f}, Case{-0.19f, false, 0.0f}}) {
        SCOPED_TRACE(std::to_string(c.deflection) + (c.normalize ? " normalised" : ""));
        ResetProcessStatics();
        engine::World w;
        engine::GameObject& o = w.CreateObject("pad");
        auto& face = o.AddComponent<engine::GuiTexture>();
        face.texture = &picture;
        face.pixelInset = {0.0f, 0.0f, 200.0f, 200.0f};
        auto& js = o.AddComponent<Joystick_Script>(true);
        EXPECT_EQ(js.touchZone, js.defaultRect);
        js.deadZone = {0.2f, 0.2f};
        js.normalize = c.normalize;
        w.input().PointerDown(0, {100.0f, 100.0f});
        w.Frame(kDt);
        w.input().PointerMove(0, {100.0f + c.deflection * 100.0f, 100.0f});
        w.Frame(kDt);
        EXPECT_NEAR(js.position.x, c.expected, 1e-5f);
        EXPECT_FLOAT_EQ(js.position.y, 0.0f);
    }
}

TEST_F(JoystickTest, ASecondFingerTakesOverAndTheLastListedHoldsIt) {
    Joystick_Script& js = AddStick({0.0f, 0.0f, 200.0f, 200.0f});
    input().PointerDown(0, {50.0f, 50.0f});
    Frame();
    EXPECT_EQ(js.lastFingerId, 0);
    input().PointerDown(1, {150.0f, 150.0f});
    Frame();
    EXPECT_EQ(js.lastFingerId, 1);
    Frame();  // both stay on it: each frame relatches them in list order
    EXPECT_EQ(js.lastFingerId, 1);
    EXPECT_GE(js.tapCount, 2);

    input().PointerUp(1, {150.0f, 150.0f});
    Frame();  // the lifted finger releases, then nothing relatches finger 0 until the next frame
    input().PointerMove(0, {60.0f, 50.0f});
    Frame();
    EXPECT_EQ(js.lastFingerId, 0);
}

TEST_F(JoystickTest, AFingerDrivesOneJoystickAtATime) {
    Joystick_Script& left = AddStick({0.0f, 0.0f, 100.0f, 100.0f});
    Joystick_Script& right = AddStick({300.0f, 0.0f, 100.0f, 100.0f});
    ASSERT_EQ(Joystick_Script::joysticks.size(), 2u);
    input().PointerDown(0, {50.0f, 50.0f});
    Frame();
    EXPECT_EQ(left.lastFingerId, 0);
    input().PointerMove(0, {350.0f, 50.0f});
    Frame();
    EXPECT_EQ(right.lastFingerId, 0);
    EXPECT_EQ(left.lastFingerId, -1);
    EXPECT_EQ(left.gui->pixelInset, left.defaultRect);
}

TEST_F(JoystickTest, TapsCountWithinTheWindow) {
    Joystick_Script& js = AddStick({0.0f, 0.0f, 400.0f, 400.0f});
    // Taps far apart on the screen, so the runtime's own tap count stays at 1.
    input().PointerDown(0, {20.0f, 20.0f});
    Frame();
    EXPECT_EQ(js.tapCount, 1);
    input().PointerUp(0, {20.0f, 20.0f});
    Frame();
    input().PointerDown(1, {300.0f, 300.0f});  // 0.2 s after the first latch
    Frame();
    EXPECT_EQ(js.tapCount, 2);
    input().PointerUp(1, {300.0f, 300.0f});
    Frame();
    Frame();
    Frame();  // the window has closed
    EXPECT_EQ(js.tapCount, 0);
    input().PointerDown(2, {20.0f, 300.0f});
    Frame();
    EXPECT_EQ(js.tapCount, 1);
}

TEST_F(JoystickTest, TapCountRisesToTheTouchsOwn) {
    Joystick_Script& js = AddStick({100.0f, 100.0f, 100.0f, 100.0f});
    input().PointerDown(0, {90.0f, 150.0f});  // just off the picture: no latch
    Frame();
    input().PointerUp(0, {90.0f, 150.0f});
    Frame();
    input().PointerDown(1, {105.0f, 150.0f});  // close by and soon: the runtime counts a double tap
    Frame();
    ASSERT_EQ(input().touches()[0].tapCount, 2);
    EXPECT_EQ(js.tapCount, 2);
}

TEST_F(JoystickTest, LatchedFingerReleasesOnlyItsOwnFinger) {
    Joystick_Script& js = AddStick({0.0f, 0.0f, 100.0f, 100.0f});
    input().PointerDown(4, {75.0f, 50.0f});
    Frame();
    ASSERT_EQ(js.lastFingerId, 4);
    js.SetLatchedFinger(5);
    EXPECT_EQ(js.lastFingerId, 4);
    js.SetLatchedFinger(4);
    EXPECT_EQ(js.lastFingerId, -1);
    EXPECT_EQ(js.position, Vec2(0.0f));
}

TEST_F(JoystickTest, RegistryForgetsJoysticksOfAnEarlierSceneAndTakesNewOnes) {
    AddStick({0.0f, 0.0f, 100.0f, 100.0f});
    world.ClearScene();
    Joystick_Script& next = AddStick({0.0f, 0.0f, 100.0f, 100.0f});
    ASSERT_EQ(Joystick_Script::joysticks.size(), 1u);
    EXPECT_EQ(Joystick_Script::joysticks[0].get(), &next);
    input().PointerDown(0, {50.0f, 50.0f});
    Frame();
    EXPECT_EQ(next.lastFingerId, 0);
}

TEST_F(JoystickTest, ResetTagsTheObjectAndRefusesAnUndefinedTag) {
    Joystick_Script& js = AddStick({0.0f, 0.0f, 100.0f, 100.0f});
    js.gameObject().SetTag("Untagged");
    js.Reset();
    EXPECT_EQ(js.gameObject().tag(), "joystick");

    Joystick_Script::joysticksTag = "";
    EXPECT_THROW(js.Reset(), std::invalid_argument);
    EXPECT_TRUE(world.log().Contains("The \"\" tag has not yet been defined in the Tag Manager."));
    EXPECT_EQ(js.gameObject().tag(), "joystick");
}

}  // namespace
}  // namespace touchline::testing
