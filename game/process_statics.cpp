#include "game/process_statics.hpp"

#include "game/ball/joystick_script.hpp"
#include "game/ball/sphere.hpp"
#include "game/frontend/menu.hpp"
#include "game/host/communicator.hpp"
#include "game/match/goal_script.hpp"
#include "game/match/in_game_state_script.hpp"
#include "game/players/player_script.hpp"
#include "game/presentation/camera_script.hpp"

namespace touchline {

void ResetProcessStatics() {
    Menu::ResetStatics();
    InGameState_Script::ResetStatics();
    Goal_Script::ResetStatics();
    Sphere::ResetStatics();
    Camera_Script::ResetStatics();
    Player_Script::ResetStatics();
    Joystick_Script::ResetStatics();
    Communicator::ResetStatics();
}

}  // namespace touchline
