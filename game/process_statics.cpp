#include "game/process_statics.hpp"

#include "game/ball/joystick_script.hpp"
#include "game/ball/sphere.hpp"
#include "game/frontend/menu.hpp"
#include "game/match/goal_script.hpp"
#include "game/match/in_game_state_script.hpp"
#include "game/players/player_script.hpp"
#include "game/presentation/camera_script.hpp"

namespace touchline {

void ResetProcessStatics() {
    Menu::flag = -1;
    Menu::positon = 0;
    Menu::country = 0;
    Menu::visit = 0;
    Menu::timerate = 0.0f;
    Menu::diff = 0.0f;
    Menu::showmessage = 0;
    InGameState_Script::golden = 0;
    Goal_Script::statefalg = 0;
    Sphere::times = Sphere::kBaseMatchSeconds;
    Sphere::ballx = 0.0f;
    Sphere::bally = 0.0f;
    Camera_Script::scals = 1.0f;
    Camera_Script::perst_x = 0.0f;
    Camera_Script::perst_y = 0.0f;
    Camera_Script::map_wied = 0.0f;
    Camera_Script::map_height = 0.0f;
    Player_Script::choosemode = 3;
    Joystick_Script::joysticks.clear();
    Joystick_Script::enumeratedJoysticks = false;
    Joystick_Script::joysticksTag = "joystick";
    Joystick_Script::tapTimeDelta = 0.3f;
}

}  // namespace touchline
