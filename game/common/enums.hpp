#pragma once
// The enumerations the components share. They are plain 32-bit integers underneath because
// other components write them directly. They are scoped by structs because the match, player and
// keeper states share member names (RESTING, GO_ORIGIN, SAQUE_BANDA, ...). The names, Spanish
// ones included, are also what the event log writes, so they stay as they are; each line says
// what its state means.
#include <cstdint>

namespace touchline {

// The referee's state: open play, or the step of a restart in progress.
struct InGameState {
    enum Value : std::int32_t {
        PLAYING = 0,                   // open play; the referee does nothing
        KICK_OFF = 1,                  // everybody back to the kick-off places (one step)
        GOAL = 2,                      // a goal: everybody stands until the kick-off countdown runs out
        SAQUE_BANDA = 3,               // throw-in: set up (one step)
        SAQUE_BANDA_APUNTANDO = 4,     // throw-in: the thrower aims
        SAQUE_BANDA_SACANDO = 5,       // throw-in: the throw plays and lets the ball go
        SAQUE_BANDA_SACADO = 6,        // throw-in taken: play handed back (one step)
        CORNER = 7,                    // over a goal line: corner or goal kick chosen (one step)
        CORNER_APUNTANDO = 8,          // corner: the taker aims
        CORNER_SACANDO = 9,            // corner: the taker steps back
        CORNER_SACANDO_2 = 10,         // corner: the kick plays and the ball goes
        CORNER_SACADO = 11,            // corner taken: play handed back (one step)
        SAQUE_PUERTA = 12,             // goal kick: set up (one step)
        SAQUE_PUERTA_CARRERILLA = 13,  // goal kick: the keeper steps back for his run-up
        SAQUE_PUERTA_SACANDO = 14,     // goal kick: the keeper runs in and kicks
    };
    static constexpr int kCount = 15;
    static constexpr bool Holds(Value v) { return v >= 0 && v < kCount; }
};

// What an outfield player is doing.
struct Player_State {
    enum Value : std::int32_t {
        RESTING = 0,            // stands facing the ball (at throw-ins and corners)
        GO_ORIGIN = 1,          // runs back to his home position
        CONTROLLING = 2,        // home: the player the human steers; away: does nothing
        PASSING = 3,            // plays the pass clip, then releases the ball
        SHOOTING = 4,           // plays the shot clip, then releases the ball
        MOVE_AUTOMATIC = 5,     // off the ball: keeps his place around his home position
        ONE_STEP_BACK = 6,      // walks backwards, giving ground
        STOLE_BALL = 7,         // runs at the ball to win it
        OPONENT_ATTACK = 8,     // the computer's carrier, dribbling, passing and shooting
        PICK_BALL = 9,          // the tackle's lunge
        CHANGE_DIRECTION = 10,  // the human's carrier turning round with the ball
        SAQUE_BANDA = 11,       // placed and animated by the referee (throw-ins, after a goal)
        SAQUE_CORNER = 12,      // placed and animated by the referee (corners)
    };
    static constexpr int kCount = 13;
    static constexpr bool Holds(Value v) { return v >= 0 && v < kCount; }
};

// A player's line in the formation.
struct TypePlayer {
    enum Value : std::int32_t { DEFENDER = 0, MIDDLER = 1, ATTACKER = 2 };
};

// What a keeper is doing.
struct GoalKeeper_State {
    enum Value : std::int32_t {
        RESTING = 0,           // on guard at his spot, facing the ball
        GO_ORIGIN = 1,         // runs back to his home position
        STOLE_BALL = 2,        // runs out at the ball
        GET_BALL_DOWN = 3,     // catches: the save plays with the ball in his hands
        UP_WITH_BALL = 4,      // gets up and holds the ball until he throws
        PASS_HAND = 5,         // throws the ball out
        SAQUE_PUERTA = 6,      // takes a goal kick; the referee moves him
        JUMP_LEFT = 7,         // high dive to his left
        JUMP_RIGHT = 8,        // high dive to his right
        JUMP_LEFT_RASO = 9,    // low dive to his left
        JUMP_RIGHT_RASO = 10,  // low dive to his right
    };
    static constexpr int kCount = 11;
    static constexpr bool Holds(Value v) { return v >= 0 && v < kCount; }
};

const char* MatchStateName(InGameState::Value s);
const char* PlayerStateName(Player_State::Value s);
const char* KeeperStateName(GoalKeeper_State::Value s);

}  // namespace touchline
