// The match's GUI pass: the pause icon, and the result screen that doubles as the pause screen.
// Written like any immediate GUI: the same calls in both passes, clicks come back in the layout
// pass, drawing is recorded in the repaint pass.
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/world.hpp"
#include "engine/gui/gui.hpp"
#include "engine/host/host_bridge.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/scene/scene_manager.hpp"
#include "game/ball/sphere.hpp"
#include "game/common/scenes.hpp"
#include "game/frontend/menu.hpp"
#include "game/match/goal_script.hpp"
#include "game/match/in_game_state_script.hpp"
#include "game/presentation/camera_script.hpp"

namespace touchline {

engine::ScreenRect InGameState_Script::PauseIconRect() const {
    const float s = Camera_Script::scals;
    const float pw = pause ? static_cast<float>(pause->width()) : 0.0f;
    const float ph = pause ? static_cast<float>(pause->height()) : 0.0f;
    const engine::Screen& screen = world().screen();
    return {screen.safeLeft() + screen.safeWidth() - s * pw - 20.0f, screen.safeTop() + 20.0f, s * pw,
            s * ph};
}

void InGameState_Script::OnGUI() {
    if (Goal_Script::statefalg >= Goal_Script::kResultScreenFrom) DrawResultScreen();
    DrawPauseIcon();
}

void InGameState_Script::DrawResultScreen() {
    engine::Gui& gui = world().gui();
    const float W = static_cast<float>(world().screen().width);
    const float H = static_cast<float>(world().screen().height);
    // The card's middle is the safe area's: on a screen without insets, the screen's whole halves.
    const engine::Screen& screen = world().screen();
    const float w2 = std::floor(screen.safeLeft() + screen.safeWidth() / 2.0f);
    const float h2 = std::floor(screen.safeTop() + screen.safeHeight() / 2.0f);
    const float s = Camera_Script::scals;

    gui.DrawTexture({0.0f, 0.0f, W, H}, di);
    const engine::ScreenRect panel{w2 + s * -260.0f * 1.2f, h2 + s * -150.0f * 1.2f, s * 520.0f * 1.2f,
                                   s * 300.0f * 1.2f};
    gui.DrawTexture(panel, bai);
    if (cups) {
        const float cw = static_cast<float>(cups->width());
        const float ch = static_cast<float>(cups->height());
        gui.DrawTexture({panel.x - s * cw * 0.4f, panel.y - s * ch * 0.4f, s * cw * 0.8f, s * ch * 0.8f},
                        cups);
    }

    // The texts and the buttons are laid out as on a 600-pixel screen and scale with the panel,
    // so that they keep inside it on a small window and stay readable on a phone's.
    const auto place = [&](float x, float y, float width, float height) {
        return engine::ScreenRect{w2 + s * x, h2 + s * y, s * width, s * height};
    };
    const auto pixels = [&](float size) { return std::max(1, static_cast<int>(std::lround(size * s))); };
    // A text's 40 by 40 box, centred on the point it belongs to, so that the title and the colon
    // sit on the panel's centre line and the two columns either side of it.
    const auto textBox = [&](float x, float y) { return place(x - 20.0f, y, 40.0f, 40.0f); };

    engine::GuiStyle style;
    style.alignment = engine::TextAnchor::MiddleCenter;
    style.textColor = {0.0f, 0.0f, 0.0f, 1.0f};
    style.font = font;
    style.fontSize = pixels(60.0f);
    const char* title = "TIE";
    if (pauseflag != 0) {
        title = "PAUSE";
    } else if (score_local < score_visiting) {
        title = "LOSE";
    } else if (score_local > score_visiting) {
        title = "WIN";
    }
    // The texts are drawn as buttons that do nothing when clicked.
    gui.Button(textBox(0.0f, -120.0f), title, style);

    style.fontSize = pixels(40.0f);
    gui.Button(textBox(-150.0f, -60.0f), "LOCAL", style);
    gui.Button(textBox(150.0f, -60.0f), "VISITING", style);
    gui.Button(textBox(-150.0f, 0.0f), std::to_string(score_local), style);
    gui.Button(textBox(150.0f, 0.0f), std::to_string(score_visiting), style);
    gui.Button(textBox(0.0f, 0.0f), ":", style);

    style.textColor = {1.0f, 1.0f, 1.0f, 1.0f};
    // The labels sit in the buttons' upper part, clear of the key hint along the lower edge, and
    // shrink rather than spill over the buttons' art.
    style.alignment = engine::TextAnchor::UpperCenter;
    style.shrinkToFit = true;
    style.fontSize = pixels(36.0f);  // both labels at one size, which START fits
    const engine::ScreenRect start = place(-200.0f, 60.0f, 150.0f, 70.0f);
    gui.DrawTexture(start, blacks);
    if (gui.Button(start, "START", style)) PressStart();

    const engine::ScreenRect quit = place(50.0f, 60.0f, 150.0f, 70.0f);
    gui.DrawTexture(quit, blacks);
    if (gui.Button(quit, "QUIT", style)) PressQuit();

    // The keys that stand for the two buttons, small, in the button's lower edge.
    engine::GuiStyle hint = style;
    hint.alignment = engine::TextAnchor::MiddleCenter;
    // As large as the button's lower edge holds: at 15 they were 10 pixels high on a phone.
    hint.fontSize = pixels(18.0f);
    hint.textColor = {0.75f, 0.82f, 0.95f, 1.0f};
    const auto hintRect = [&](const engine::ScreenRect& button) {
        return engine::ScreenRect{button.x, button.yMax() - s * 24.0f, button.width, s * 19.0f};
    };
    gui.Label(hintRect(start), pauseflag != 0 ? "Enter / P" : "Enter", hint);
    gui.Label(hintRect(quit), "Esc", hint);
}

// Only a match in play pauses: at full time there is nothing to pause, and pausing there would
// turn the result into a pause card over a frozen pitch.
bool InGameState_Script::CanPause() const { return pauseflag == 0 && Goal_Script::statefalg == 0; }

void InGameState_Script::Pause() {
    Goal_Script::statefalg = Goal_Script::kResultScreenFrom;
    pauseflag = 1;
}

void InGameState_Script::DrawPauseIcon() {
    engine::Gui& gui = world().gui();
    const engine::ScreenRect rect = PauseIconRect();
    if (!CanPause()) return;
    gui.DrawTexture(rect, pause);
    // An invisible button over the icon takes the press.
    if (gui.Button(rect, "", engine::GuiStyle{})) Pause();
}

void InGameState_Script::HandleScreenKeys() {
    const engine::Input& input = world().input();
    using engine::KeyCode;
    if (Goal_Script::statefalg >= Goal_Script::kResultScreenFrom) {
        const bool resume =
            input.GetKeyDown(KeyCode::Return) ||
            (pauseflag != 0 && (input.GetKeyDown(KeyCode::P) || input.GetKeyDown(KeyCode::Space)));
        if (resume) {
            PressStart();
        } else if (input.GetKeyDown(KeyCode::Escape)) {
            PressQuit();
        }
        return;
    }
    // A gamepad's Start arrives as P. Leaving the app pauses, as a phone game does when it goes
    // to the background; coming back finds the pause screen. The back key pauses too: a phone's
    // back gesture is easily made by accident, and the pause screen's QUIT (the key again) leaves.
    const bool pauseKey = input.GetKeyDown(KeyCode::P) || input.GetKeyDown(KeyCode::Escape);
    if (CanPause() && (pauseKey || input.focusLost())) Pause();
}

void InGameState_Script::PressStart() {
    Goal_Script::statefalg = 0;
    if (pauseflag != 0) {
        // Resume: score and clock stay as they were.
        pauseflag = 0;
    } else {
        // Play again from a fresh kick-off.
        score_local = 0;
        score_visiting = 0;
        Sphere::times = Sphere::MatchStartSeconds();
        state = InGameState::KICK_OFF;
    }
    if (auto* rb = sphere->gameObject().GetComponent<engine::Rigidbody>()) rb->isKinematic = false;
}

void InGameState_Script::PressQuit() {
    Menu::positon = 0;
    Goal_Script::statefalg = 0;
    Menu::flag = 1;
    Sphere::times = Sphere::MatchStartSeconds();
    world().host().CallStatic("callAD");
    world().scenes().LoadScene(kFrontEndScene);
}

}  // namespace touchline
