#pragma once
// The enumerations the components share. They are plain 32-bit integers underneath because
// other components write them directly.
#include <cstdint>

namespace touchline {

// Scoped by structs because the match, player and keeper states share member names
// (RESTING, GO_ORIGIN, SAQUE_BANDA, ...).
struct InGameState {
    enum Value : std::int32_t {
        PLAYING = 0,
        KICK_OFF = 1,
        GOAL = 2,
        SAQUE_BANDA = 3,
        SAQUE_BANDA_APUNTANDO = 4,
        SAQUE_BANDA_SACANDO = 5,
        SAQUE_BANDA_SACADO = 6,
        CORNER = 7,
        CORNER_APUNTANDO = 8,
        CORNER_SACANDO = 9,
        CORNER_SACANDO_2 = 10,
        CORNER_SACADO = 11,
        SAQUE_PUERTA = 12,
        SAQUE_PUERTA_CARRERILLA = 13,
        SAQUE_PUERTA_SACANDO = 14,
    };
};

struct Player_State {
    enum Value : std::int32_t {
        RESTING = 0,
        GO_ORIGIN = 1,
        CONTROLLING = 2,
        PASSING = 3,
        SHOOTING = 4,
        MOVE_AUTOMATIC = 5,
        ONE_STEP_BACK = 6,
        STOLE_BALL = 7,
        OPONENT_ATTACK = 8,
        PICK_BALL = 9,
        CHANGE_DIRECTION = 10,
        SAQUE_BANDA = 11,
        SAQUE_CORNER = 12,
    };
};

struct TypePlayer {
    enum Value : std::int32_t { DEFENDER = 0, MIDDLER = 1, ATTACKER = 2 };
};

struct GoalKeeper_State {
    enum Value : std::int32_t {
        RESTING = 0,
        GO_ORIGIN = 1,
        STOLE_BALL = 2,
        GET_BALL_DOWN = 3,
        UP_WITH_BALL = 4,
        PASS_HAND = 5,
        SAQUE_PUERTA = 6,
        JUMP_LEFT = 7,
        JUMP_RIGHT = 8,
        JUMP_LEFT_RASO = 9,
        JUMP_RIGHT_RASO = 10,
    };
};

const char* MatchStateName(InGameState::Value s);
const char* PlayerStateName(Player_State::Value s);
const char* KeeperStateName(GoalKeeper_State::Value s);

}  // namespace touchline
