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
// The ball found over a line during open play, however it got there: it is taken off its
// carrier and the restart's hold begins. A throw-in whose ball never came into the field is
// taken again by the same side from the same place, whichever line it went over. Returns the
// referee when the line is to stage its own restart, and null in every other case.
InGameState_Script* BallOut(engine::World& world, engine::GameObject& found, Sphere* ball);
// What a line does with whatever enters it: a stray player is sent back; the ball is out.
InGameState_Script* CrossLine(engine::World& world, engine::GameObject& entering, Sphere* ball);

}  // namespace pitch_lines

}  // namespace touchline
