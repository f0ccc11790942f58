#include "game/common/enums.hpp"

#include <iterator>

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
    static_assert(std::size(kNames) == InGameState::kCount);
    return InGameState::Holds(s) ? kNames[s] : "?";
}

const char* PlayerStateName(Player_State::Value s) {
    static constexpr const char* kNames[] = {
        "RESTING",          "GO_ORIGIN",     "CONTROLLING", "PASSING",        "SHOOTING",
        "MOVE_AUTOMATIC",   "ONE_STEP_BACK", "STOLE_BALL",  "OPONENT_ATTACK", "PICK_BALL",
        "CHANGE_DIRECTION", "SAQUE_BANDA",   "SAQUE_CORNER"};
    static_assert(std::size(kNames) == Player_State::kCount);
    return Player_State::Holds(s) ? kNames[s] : "?";
}

const char* KeeperStateName(GoalKeeper_State::Value s) {
    static constexpr const char* kNames[] = {
        "RESTING",      "GO_ORIGIN", "STOLE_BALL", "GET_BALL_DOWN",  "UP_WITH_BALL",   "PASS_HAND",
        "SAQUE_PUERTA", "JUMP_LEFT", "JUMP_RIGHT", "JUMP_LEFT_RASO", "JUMP_RIGHT_RASO"};
    static_assert(std::size(kNames) == GoalKeeper_State::kCount);
    return GoalKeeper_State::Holds(s) ? kNames[s] : "?";
}

}  // namespace touchline
