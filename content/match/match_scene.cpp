#include "content/match/match_scene.hpp"

#include "content/match/match_parts.hpp"
#include "content/match/stadium.hpp"

namespace content {

void BuildMatchScene(engine::World& world) {
    match::RegisterKits(world.resources());
    match::MatchCore core = match::BuildCore(world);
    match::BuildKeepers(world, core);
    match::BuildTeams(world, core);
    match::BuildPitchLines(world, core);
    match::BuildGoals(world, core);
    match::BuildControls(world, core);
    BuildStadium(world);
}

}  // namespace content
