#include <string>

#include "content/humanoid/clips.hpp"
#include "content/match/match_parts.hpp"
#include "content/match/tuning.hpp"
#include "engine/animation/animation.hpp"

namespace content::match {

Body AddBody(engine::World& world, engine::GameObject& owner, const std::string& rigName) {
    Body body;
    body.rig = humanoid::BuildRig(world, owner, rigName, humanoid::RigLook{});
    auto& clips = owner.AddComponent<engine::Animation>();
    for (const auto& clip : humanoid::SharedClips(world.resources(), rigName).clips) clips.AddClip(clip);
    // The right hand holds the ball. The head is read only for what is seen (the marks over it,
    // the turn towards the ball), and nothing reads the left arm.
    clips.readBones = {body.rig.rightHand};

    body.capsule = &owner.AddComponent<engine::CapsuleCollider>();
    body.capsule->radius = tuning::kBodyRadius;
    body.capsule->height = tuning::kBodyHeight;
    body.capsule->center = {0.0f, tuning::kBodyHeight * 0.5f, 0.0f};
    return body;
}

}  // namespace content::match
