// SDL events as the engine's input sees them. The events are made by hand, so no device is needed.
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/backend/sdl_gles/platform_input.hpp"

namespace engine {
namespace {

class PlatformInputTest : public ::testing::Test {
protected:
    // A high-DPI window: 640 x 360 points drawn at 1280 x 720 pixels.
    void SetUp() override { platform_.SetSurface({640, 360}, {1280, 720}); }

    void Key(SDL_Keycode key, bool down, Uint16 mod = KMOD_NONE, Uint8 repeat = 0) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.type = e.type;
        e.key.keysym.sym = key;
        e.key.keysym.mod = mod;
        e.key.repeat = repeat;
        Send(e);
    }
    void MouseButton(bool down, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
        SDL_Event e{};
        e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.type = e.type;
        e.button.button = button;
        e.button.which = which;
        e.button.x = x;
        e.button.y = y;
        Send(e);
    }
    void MouseMove(int x, int y) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.x = x;
        e.motion.y = y;
        Send(e);
    }
    void Finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        Send(e);
    }
    void Button(Uint8 button, bool down) {
        SDL_Event e{};
        e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
        e.cbutton.type = e.type;
        e.cbutton.button = button;
        Send(e);
    }
    void Axis(Uint8 axis, Sint16 value) {
        SDL_Event e{};
        e.type = SDL_CONTROLLERAXISMOTION;
        e.caxis.axis = axis;
        e.caxis.value = value;
        Send(e);
    }
    void Window(Uint8 event) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = event;
        Send(e);
    }
    void Send(const SDL_Event& e) { platform_.Handle(e, input_); }
    void NextFrame() { input_.BeginFrame(now_ += 1.0); }

    PlatformInput platform_;
    Input input_;
    double now_ = 0.0;
};

struct KeyCase {
    SDL_Keycode sdl;
    KeyCode key;
};

class KeyMapTest : public PlatformInputTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(KeyMapTest, AKeyPressAndReleaseReachTheGame) {
    Key(GetParam().sdl, true);
    NextFrame();
    EXPECT_TRUE(input_.GetKeyDown(GetParam().key));
    Key(GetParam().sdl, false);
    NextFrame();
    EXPECT_TRUE(input_.GetKeyUp(GetParam().key));
}

INSTANTIATE_TEST_SUITE_P(
    Keys, KeyMapTest,
    ::testing::Values(KeyCase{SDLK_LEFT, KeyCode::LeftArrow}, KeyCase{SDLK_RIGHT, KeyCode::RightArrow},
                      KeyCase{SDLK_UP, KeyCode::UpArrow}, KeyCase{SDLK_DOWN, KeyCode::DownArrow},
                      KeyCase{SDLK_w, KeyCode::W}, KeyCase{SDLK_a, KeyCode::A}, KeyCase{SDLK_s, KeyCode::S},
                      KeyCase{SDLK_d, KeyCode::D}, KeyCase{SDLK_SPACE, KeyCode::Space},
                      KeyCase{SDLK_LCTRL, KeyCode::LeftControl}, KeyCase{SDLK_ESCAPE, KeyCode::Escape},
                      KeyCase{SDLK_AC_BACK, KeyCode::Escape}, KeyCase{SDLK_q, static_cast<KeyCode>('q')}));

TEST_F(PlatformInputTest, KeyRepeatsAreNotFreshPresses) {
    Key(SDLK_SPACE, true);
    NextFrame();
    Key(SDLK_SPACE, false);
    Key(SDLK_SPACE, true, KMOD_NONE, 1);  // the OS repeating a key already let go
    NextFrame();
    NextFrame();
    EXPECT_FALSE(input_.GetKey(KeyCode::Space));
}

TEST_F(PlatformInputTest, F11AndAltEnterToggleFullscreenInsteadOfReachingTheGame) {
    EXPECT_FALSE(platform_.TakeFullscreenToggle());
    Key(SDLK_F11, true);
    EXPECT_TRUE(platform_.TakeFullscreenToggle());
    EXPECT_FALSE(platform_.TakeFullscreenToggle()) << "once a press";
    Key(SDLK_RETURN, true, KMOD_LALT);
    EXPECT_TRUE(platform_.TakeFullscreenToggle());
    NextFrame();
    EXPECT_FALSE(input_.GetKey(KeyCode::Return));
    Key(SDLK_RETURN, true);  // without Alt it is the game's
    NextFrame();
    EXPECT_TRUE(input_.GetKey(KeyCode::Return));
    EXPECT_FALSE(platform_.TakeFullscreenToggle());
}

TEST_F(PlatformInputTest, TheLeftMouseButtonIsFingerZeroInPixelsFromTheBottomLeft) {
    MouseMove(10, 10);  // not pressed: no touch
    NextFrame();
    EXPECT_EQ(input_.touchCount(), 0);

    MouseButton(true, 100, 50);
    NextFrame();
    ASSERT_EQ(input_.touchCount(), 1);
    EXPECT_EQ(input_.GetTouch(0).fingerId, 0);
    EXPECT_EQ(input_.GetTouch(0).phase, TouchPhase::Began);
    EXPECT_FLOAT_EQ(input_.GetTouch(0).position.x, 200.0f);
    EXPECT_FLOAT_EQ(input_.GetTouch(0).position.y, 620.0f);

    MouseMove(110, 60);
    NextFrame();
    ASSERT_EQ(input_.touchCount(), 1);
    EXPECT_EQ(input_.GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_FLOAT_EQ(input_.GetTouch(0).position.y, 600.0f);

    MouseButton(false, 110, 60);
    NextFrame();
    ASSERT_EQ(input_.touchCount(), 1);
    EXPECT_EQ(input_.GetTouch(0).phase, TouchPhase::Ended);
}

TEST_F(PlatformInputTest, OtherButtonsAndMiceMadeFromTouchesAreIgnored) {
    MouseButton(true, 100, 50, SDL_BUTTON_RIGHT);
    MouseButton(true, 100, 50, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID);
    NextFrame();
    EXPECT_EQ(input_.touchCount(), 0);
}

TEST_F(PlatformInputTest, TouchesGetSmallFingerIdsFromOneAndReuseThem) {
    Finger(SDL_FINGERDOWN, 9001, 0.25f, 0.75f);
    Finger(SDL_FINGERDOWN, 4242, 0.5f, 0.5f);
    NextFrame();
    ASSERT_EQ(input_.touchCount(), 2);
    const Touch& first = input_.GetTouch(0).fingerId == 1 ? input_.GetTouch(0) : input_.GetTouch(1);
    const Touch& second = input_.GetTouch(0).fingerId == 1 ? input_.GetTouch(1) : input_.GetTouch(0);
    EXPECT_EQ(first.fingerId, 1);
    EXPECT_EQ(second.fingerId, 2);
    EXPECT_FLOAT_EQ(first.position.x, 320.0f);
    EXPECT_FLOAT_EQ(first.position.y, 180.0f);

    Finger(SDL_FINGERUP, 9001, 0.25f, 0.75f);
    NextFrame();
    Finger(SDL_FINGERDOWN, 777, 0.9f, 0.1f);
    NextFrame();
    bool reused = false;
    for (const Touch& t : input_.touches()) reused |= t.fingerId == 1 && t.phase == TouchPhase::Began;
    EXPECT_TRUE(reused) << "the lifted finger's number goes to the next one down";
}

struct StickCase {
    Uint8 axis;
    Sint16 value;
    const char* name;
    float expected;
};

class StickTest : public PlatformInputTest, public ::testing::WithParamInterface<StickCase> {};

TEST_P(StickTest, TheLeftStickSteersWithADeadZone) {
    Axis(GetParam().axis, GetParam().value);
    NextFrame();
    EXPECT_NEAR(input_.GetAxis(GetParam().name), GetParam().expected, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Sticks, StickTest,
                         ::testing::Values(StickCase{SDL_CONTROLLER_AXIS_LEFTX, 32767, "Horizontal", 1.0f},
                                           StickCase{SDL_CONTROLLER_AXIS_LEFTX, -32768, "Horizontal", -1.0f},
                                           StickCase{SDL_CONTROLLER_AXIS_LEFTX, 3000, "Horizontal", 0.0f},
                                           StickCase{SDL_CONTROLLER_AXIS_LEFTX, 16384, "Horizontal", 0.375f},
                                           StickCase{SDL_CONTROLLER_AXIS_LEFTY, -32767, "Vertical",
                                                     1.0f},  // pushed up
                                           StickCase{SDL_CONTROLLER_AXIS_LEFTY, 32767, "Vertical", -1.0f},
                                           StickCase{SDL_CONTROLLER_AXIS_LEFTY, -3000, "Vertical", 0.0f}));

TEST_F(PlatformInputTest, ControllerButtonsPressTheGamesKeys) {
    Button(SDL_CONTROLLER_BUTTON_A, true);
    Button(SDL_CONTROLLER_BUTTON_START, true);
    NextFrame();
    EXPECT_TRUE(input_.GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(input_.GetKeyDown(KeyCode::P));

    // B and X both shoot: the key is up only when neither is held.
    Button(SDL_CONTROLLER_BUTTON_B, true);
    NextFrame();
    Button(SDL_CONTROLLER_BUTTON_X, true);
    NextFrame();
    Button(SDL_CONTROLLER_BUTTON_B, false);
    NextFrame();
    EXPECT_TRUE(input_.GetKey(KeyCode::LeftControl));
    Button(SDL_CONTROLLER_BUTTON_X, false);
    NextFrame();
    EXPECT_TRUE(input_.GetKeyUp(KeyCode::LeftControl));
}

TEST_F(PlatformInputTest, LosingFocusLetsGoOfEverything) {
    Key(SDLK_d, true);
    MouseButton(true, 100, 50);
    Axis(SDL_CONTROLLER_AXIS_LEFTY, -32767);
    Button(SDL_CONTROLLER_BUTTON_B, true);
    NextFrame();
    Window(SDL_WINDOWEVENT_FOCUS_LOST);
    NextFrame();
    EXPECT_FALSE(input_.GetKey(KeyCode::D));
    EXPECT_FALSE(input_.GetKey(KeyCode::LeftControl));
    EXPECT_FLOAT_EQ(input_.GetAxis("Vertical"), 0.0f);
    ASSERT_EQ(input_.touchCount(), 1);
    EXPECT_EQ(input_.GetTouch(0).phase, TouchPhase::Canceled);

    // Held state starts afresh: pressing B again is a new press.
    Button(SDL_CONTROLLER_BUTTON_B, true);
    NextFrame();
    EXPECT_TRUE(input_.GetKeyDown(KeyCode::LeftControl));
}

TEST_F(PlatformInputTest, ClosingTheWindowAsksToQuit) {
    EXPECT_FALSE(platform_.quitRequested());
    SDL_Event e{};
    e.type = SDL_QUIT;
    Send(e);
    EXPECT_TRUE(platform_.quitRequested());
}

}  // namespace
}  // namespace engine
