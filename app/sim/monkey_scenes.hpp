#pragma once
// What the monkey knows of this game's scenes; the rest of it drives any scene alike.
#include "content/scenes.hpp"
#include "engine/core/world.hpp"

namespace touchline {
class InGameState_Script;
}

namespace touchline::sim {

class MonkeyHands;

inline constexpr int kFrontEndSceneIndex = content::kFrontEndScene;
inline constexpr int kMatchSceneIndex = content::kMatchScene;

// The front end's choices (formation, teams, match length, difficulty), made at random for a match
// the monkey loads itself.
void ChooseMatchSettings(MonkeyHands& hands);
// The referee of the match on now, or null outside a match.
InGameState_Script* ActiveMatch(engine::World& world);
// Whether the result (or pause) screen is up.
bool ResultScreenUp();
// A match has just been loaded: half the time the autopilot plays the home side under the monkey's
// hands, so that goals and full time come round too; otherwise the steering is the monkey's alone.
void TakeOverMatch(engine::World& world, MonkeyHands& hands, std::uint32_t seed);

}  // namespace touchline::sim
