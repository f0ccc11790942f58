#pragma once
// Every clip a player or keeper plays, made for the rig built under the name `rigName` (rig.hpp):
// each track's bone path starts with rigName + "/". Outfield players and keepers share the lot.
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animation_clip.hpp"
#include "engine/resources/resources.hpp"

namespace content::humanoid {

std::vector<std::shared_ptr<const engine::AnimationClip>> MakeClips(const std::string& rigName);

// The clips for `rigName`, made once a world and kept in its resources under "Clips/<rigName>":
// clips never change once made, so every body of one rig shares one set.
const engine::ClipSet& SharedClips(engine::Resources& resources, const std::string& rigName);

}  // namespace content::humanoid
