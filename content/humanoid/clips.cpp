#include "content/humanoid/clips.hpp"

#include "content/humanoid/clip_families.hpp"

namespace content::humanoid {

std::vector<std::shared_ptr<const engine::AnimationClip>> MakeClips(const std::string& rigName) {
    std::vector<std::shared_ptr<const engine::AnimationClip>> clips;
    for (const Tables family : {LocomotionTables(), BallTables(), SetPieceTables(), KeeperTables()}) {
        for (const ClipTable* table : family) clips.push_back(BuildClip(*table, rigName));
    }
    for (const DiveTable& dive : DiveTables()) {
        clips.push_back(BuildClip(*dive.left, rigName));
        clips.push_back(BuildMirroredClip(*dive.left, dive.rightName, rigName));
    }
    return clips;
}

const engine::ClipSet& SharedClips(engine::Resources& resources, const std::string& rigName) {
    const std::string path = "Clips/" + rigName;
    return resources.Make<engine::ClipSet>(
        path, [&] { return std::make_unique<engine::ClipSet>(path, MakeClips(rigName)); });
}

}  // namespace content::humanoid
