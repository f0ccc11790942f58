#include <map>
#include <memory>
#include <vector>

#include "content/humanoid/clips.hpp"
#include "content/match/match_parts.hpp"
#include "content/match/tuning.hpp"
#include "engine/animation/animation.hpp"

namespace content::match {

namespace {

// Clips never change once made, so every body of one rig name shares one set.
const std::vector<std::shared_ptr<const engine::AnimationClip>>& ClipsFor(const std::string& rigName) {
    static std::map<std::string, std::vector<std::shared_ptr<const engine::AnimationClip>>> made;
    auto it = made.find(rigName);
    if (it == made.end()) it = made.emplace(rigName, humanoid::MakeClips(rigName)).first;
    return it->second;
}

}  // namespace

Body AddBody(engine::World& world, engine::GameObject& owner, const std::string& rigName) {
    Body body;
    body.rig = humanoid::BuildRig(world, owner, rigName, humanoid::RigLook{});
    auto& clips = owner.AddComponent<engine::Animation>();
    for (const auto& clip : ClipsFor(rigName)) clips.AddClip(clip);

    body.capsule = &owner.AddComponent<engine::CapsuleCollider>();
    body.capsule->radius = tuning::kBodyRadius;
    body.capsule->height = tuning::kBodyHeight;
    body.capsule->center = {0.0f, tuning::kBodyHeight * 0.5f, 0.0f};
    return body;
}

}  // namespace content::match
