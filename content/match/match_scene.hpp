#pragma once
// The match scene: pitch and goals, both teams and their keepers, the ball, the camera that
// carries the referee, and the on-screen controls.
#include "engine/core/world.hpp"
#include "engine/resources/asset_list.hpp"

namespace content {

void BuildMatchScene(engine::World& world);
// The assets BuildMatchScene and the match's components use, for a background load to prepare.
engine::AssetList MatchAssets();

}  // namespace content
