#pragma once
// The pieces the match scene is assembled from, in the order BuildMatchScene calls them. Each
// piece hooks its objects up to the core ones (camera and referee, ball, centre spot, keepers).
#include <string>

#include "content/humanoid/rig.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/collider.hpp"
#include "engine/resources/resources.hpp"
#include "game/ball/sphere.hpp"
#include "game/match/in_game_state_script.hpp"

namespace content::match {

struct MatchCore {
    engine::GameObject* camera = nullptr;  // tagged "MainCamera", carries the referee
    touchline::InGameState_Script* referee = nullptr;
    engine::GameObject* ballObject = nullptr;
    touchline::Sphere* ball = nullptr;
    engine::GameObject* centre = nullptr;
    engine::GameObject* homeKeeper = nullptr;  // defends the -z goal
    engine::GameObject* awayKeeper = nullptr;  // defends the +z goal
    engine::GameObject* homeGoal = nullptr;    // the point the computer team attacks
    const engine::Font* font = nullptr;
};

// A player's or keeper's body on `owner`: the rig under a child named `rigName` (the kit object),
// every clip, and the capsule he collides with.
struct Body {
    humanoid::Rig rig;
    engine::CapsuleCollider* capsule = nullptr;
};
Body AddBody(engine::World& world, engine::GameObject& owner, const std::string& rigName);

inline constexpr const char* kMatchFont = "Fonts/Match";

// The rig names of the three kinds of body; each kind's clips are made for its own rig.
inline constexpr const char* kHomeRig = "player";
inline constexpr const char* kAwayRig = "oponent";
inline constexpr const char* kKeeperRig = "keeper";

// The ball's mesh, made ahead of BuildCore.
void PrepareBallMesh(engine::Resources& resources);
// The camera with the referee, the centre spot, the ball with its shadow and the selection marker.
MatchCore BuildCore(engine::World& world);
// Both keepers and their dive triggers.
void BuildKeepers(engine::World& world, MatchCore& core);
// Ten outfield players a side.
void BuildTeams(engine::World& world, const MatchCore& core);
// The ground, the touchline, goal-line and penalty-area triggers, corner and goal-kick spots.
void BuildPitchLines(engine::World& world, const MatchCore& core);
// Both goals: frames, nets and the goal triggers.
void BuildGoals(engine::World& world, const MatchCore& core);
// The joystick, the pass and shoot buttons, the score labels and the host's receiver.
void BuildControls(engine::World& world, const MatchCore& core);
// The stick's and the buttons' size over the one they were drawn for, a 720-pixel-high screen:
// they keep their share of the height, and never shrink below half.
inline constexpr float kControlsReferenceHeight = 720.0f;
inline constexpr float kLeastControlsScale = 0.5f;
float ControlsScale(int screenHeight);
// The eight teams' kits and the keepers' kits, as materials under "Materials/...". Kits already
// there are kept.
void RegisterKits(engine::Resources& resources);

// Keeper kit paths.
inline constexpr const char* kHomeKeeperKit = "Materials/keeper_home";
inline constexpr const char* kAwayKeeperKit = "Materials/keeper_away";

}  // namespace content::match
