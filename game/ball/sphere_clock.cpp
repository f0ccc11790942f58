// The ball's GUI pass: the score bar at the top centre and the match clock. The clock is paced by
// GUI passes, not by elapsed time, and ends the match by raising the halt counter when it runs out.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/core/world.hpp"
#include "engine/gui/gui.hpp"
#include "game/ball/sphere.hpp"
#include "game/match/goal_script.hpp"
#include "game/match/in_game_state_script.hpp"
#include "game/presentation/camera_script.hpp"

namespace touchline {

// Below ten a leading zero; ten minutes and more show as "10:00".
std::string Sphere::ClockText(int seconds) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", seconds / 60, seconds % 60);
    return text;
}

engine::ScreenRect Sphere::ScoreBarRect(const engine::Screen& screen) {
    // The safe area's middle: on a screen without insets, the screen's whole half.
    const float centre = std::floor(screen.safeLeft() + screen.safeWidth() / 2.0f);
    const float s = Camera_Script::scals;
    return {centre + s * -180.0f * 0.8f, screen.safeTop() + s * 20.0f * 0.8f, s * 360.0f * 0.8f,
            s * 50.0f * 0.8f};
}

void Sphere::OnGUI() {
    // The text grows and shrinks with the bar, as laid out for a 600-pixel screen, and keeps off
    // its rounded ends; a long score makes it smaller still.
    engine::GuiStyle style;
    style.alignment = engine::TextAnchor::MiddleCenter;
    style.textColor = {1.0f, 1.0f, 1.0f, 1.0f};
    style.fontSize = std::max(1, static_cast<int>(std::lround(40.0f * Camera_Script::scals)));
    style.font = font;
    style.shrinkToFit = true;

    if (Goal_Script::statefalg == 0) {
        engine::Gui& gui = world().gui();
        const engine::ScreenRect bar = ScoreBarRect(world().screen());
        gui.DrawTexture(bar, score);
        const int home = ingame ? ingame->score_local : 0;
        const int away = ingame ? ingame->score_visiting : 0;
        char text[48];
        std::snprintf(text, sizeof text, "%s / %d:%d", ClockText(times).c_str(), home, away);
        const engine::ScreenRect inside{bar.x + bar.height * 0.5f, bar.y, bar.width - bar.height, bar.height};
        gui.Button(inside, text, style);  // shows the text; a press does nothing
    }

    flag = flag + 1 == kClockPassWrap ? 0 : flag + 1;
    if (times <= 0) {
        if (Goal_Script::statefalg == 0) Goal_Script::statefalg = 1;
    } else if (flag == 0 && Goal_Script::statefalg == 0) {
        --times;
    }
}

}  // namespace touchline
