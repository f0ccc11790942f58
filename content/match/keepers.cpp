// Both keepers, on their goal lines, and the dive triggers beside each goal.
#include <string>

#include "content/match/match_parts.hpp"
#include "content/match/tuning.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "game/common/tags.hpp"
#include "game/keepers/goal_keeper_jump.hpp"
#include "game/keepers/goal_keeper_script.hpp"

namespace content::match {

namespace {

namespace tags = touchline::tags;
using engine::Vec3;

constexpr float kKeeperOffLine = 1.2f;  // metres in front of his goal line

// The dive triggers: a fast ball heading for the goal beside the keeper throws him into a dive.
// Low ones from the grass to hip height, high ones above up to beyond the crossbar.
// Close to the line, so that a ball crossing the goal's face enters only the side it is going to.
constexpr float kDiveInner = 0.6f;  // from the goal's middle, across
constexpr float kDiveOuter = pitch::kGoalHalfWidth + 0.8f;
constexpr float kDiveNear = 0.3f;  // in front of the goal line
constexpr float kDiveFar = 4.0f;
constexpr float kDiveSplit = 1.1f;  // above the grass: low below, high above
constexpr float kDiveTop = pitch::kGoalHeight + 0.8f;

void Dress(engine::Transform& node, const engine::Material* kit) {
    if (auto* part = node.gameObject().GetComponent<engine::MeshRenderer>()) part->material = kit;
    for (engine::Transform* child : node.children()) Dress(*child, kit);
}

template <class Trigger>
void AddDiveTrigger(engine::World& world, touchline::GoalKeeper_Script& keeper, const char* side,
                    const char* height, Vec3 centre, Vec3 size) {
    engine::GameObject& o = world.CreateObject(std::string(side) + " " + height);
    o.SetTag(side);
    o.transform().SetPosition(centre);
    auto& box = o.AddComponent<engine::BoxCollider>();
    box.size = size;
    box.isTrigger = true;
    box.isStatic = true;
    box.triggerTags = {tags::kBall};  // a dive answers the ball alone
    o.AddComponent<Trigger>().goalKeeper = &keeper;
}

// `end` is -1 for the home goal, +1 for the opponent's. The keeper's left is -x when he faces +z.
void AddDiveTriggers(engine::World& world, touchline::GoalKeeper_Script& keeper, float end) {
    const float zNear = end * (pitch::kHalfLength - kDiveNear);
    const float zFar = end * (pitch::kHalfLength - kDiveFar);
    const float zMid = 0.5f * (zNear + zFar);
    const float depth = kDiveFar - kDiveNear;
    const float width = kDiveOuter - kDiveInner;
    const float xMid = 0.5f * (kDiveInner + kDiveOuter);
    const float ground = pitch::kPitchHeight;
    for (const float x : {-xMid, xMid}) {
        const bool hisLeft = (x < 0.0f) == (end < 0.0f);
        const char* side = hisLeft ? tags::kJumpLeft : tags::kJumpRight;
        AddDiveTrigger<touchline::GoalKeeperJump_Down>(
            world, keeper, side, "low", {x, ground + kDiveSplit * 0.5f, zMid}, {width, kDiveSplit, depth});
        AddDiveTrigger<touchline::GoalKeeperJump>(world, keeper, side, "high",
                                                  {x, ground + 0.5f * (kDiveSplit + kDiveTop), zMid},
                                                  {width, kDiveTop - kDiveSplit, depth});
    }
}

engine::GameObject& BuildKeeper(engine::World& world, const MatchCore& core, const char* tag, float end,
                                const char* kit) {
    engine::GameObject& o = world.CreateObject(tag);
    o.SetTag(tag);
    o.transform().SetPosition({0.0f, pitch::kPitchHeight, end * (pitch::kHalfLength - kKeeperOffLine)});
    o.transform().LookAt({0.0f, pitch::kPitchHeight, 0.0f});
    const Body body = AddBody(world, o, kKeeperRig);
    Dress(body.rig.root->transform(), world.resources().Load<engine::Material>(kit));

    auto& keeper = o.AddComponent<touchline::GoalKeeper_Script>();
    keeper.Name = tag;
    keeper.centro_campo = core.centre;
    keeper.sphere = core.ball;
    keeper.hand_bone = body.rig.rightHand;
    keeper.capsuleCollider = body.capsule;
    // A ball he does not catch is parried away, not dropped at his feet.
    body.capsule->material = {tuning::kKeeperBounciness, tuning::kGrassFriction};
    AddDiveTriggers(world, keeper, end);
    return o;
}

}  // namespace

void BuildKeepers(engine::World& world, MatchCore& core) {
    core.homeKeeper = &BuildKeeper(world, core, tags::kHomeKeeper, -1.0f, kHomeKeeperKit);
    core.awayKeeper = &BuildKeeper(world, core, tags::kAwayKeeper, 1.0f, kAwayKeeperKit);
}

}  // namespace content::match
