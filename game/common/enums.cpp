#include "game/common/enums.hpp"

namespace touchline {

const char* MatchStateName(InGameState::Value s) {
    static constexpr const char* kNames[] = {"PLAYING",
                                             "KICK_OFF",
                                             "GOAL",
                                             "SAQUE_BANDA",
                                             "SAQUE_BANDA_APUNTANDO",
                                             "SAQUE_BANDA_SACANDO",
                                             "SAQUE_BANDA_SACADO",
                                             "CORNER",
                                             "CORNER_APUNTANDO",
                                             "CORNER_SACANDO",
                                             "CORNER_SACANDO_2",
                                             "CORNER_SACADO",
                                             "SAQUE_PUERTA",
                                             "SAQUE_PUERTA_CARRERILLA",
                                             "SAQUE_PUERTA_SACANDO"};
    const auto i = static_cast<int>(s);
    return i >= 0 && i < 15 ? kNames[i] : "?";
}

const char* PlayerStateName(Player_State::Value s) {
    static constexpr const char* kNames[] = {
        "RESTING",          "GO_ORIGIN",     "CONTROLLING", "PASSING",        "SHOOTING",
        "MOVE_AUTOMATIC",   "ONE_STEP_BACK", "STOLE_BALL",  "OPONENT_ATTACK", "PICK_BALL",
        "CHANGE_DIRECTION", "SAQUE_BANDA",   "SAQUE_CORNER"};
    const auto i = static_cast<int>(s);
    return i >= 0 && i < 13 ? kNames[i] : "?";
}

const char* KeeperStateName(GoalKeeper_State::Value s) {
    static constexpr const char* kNames[] = {
        "RESTING",      "GO_ORIGIN", "STOLE_BALL", "GET_BALL_DOWN",  "UP_WITH_BALL",   "PASS_HAND",
        "SAQUE_PUERTA", "JUMP_LEFT", "JUMP_RIGHT", "JUMP_LEFT_RASO", "JUMP_RIGHT_RASO"};
    const auto i = static_cast<int>(s);
    return i >= 0 && i < 11 ? kNames[i] : "?";
}

}  // namespace touchline
