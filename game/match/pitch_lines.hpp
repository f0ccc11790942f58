#pragma once
// What the touchline and goal-line triggers share.
#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"

namespace touchline {

class Sphere;
class InGameState_Script;

namespace pitch_lines {

// The match state machine on the main camera, or null.
InGameState_Script* FindReferee(engine::World& world);
// A player without the ball who crosses a line during open play becomes unselectable for a moment
// and runs back to his place.
void SendBackStrayPlayer(engine::GameObject& object, const InGameState_Script& referee, const Sphere& ball);
// What a line does with whatever crosses it: a stray player is sent back; the ball leaving open
// play is taken off its carrier and the restart's hold begins. Returns the referee in that case,
// for the line to stage its restart, and null in every other.
InGameState_Script* CrossLine(engine::World& world, engine::GameObject& entering, Sphere* ball);

}  // namespace pitch_lines

}  // namespace touchline
