// The ground the ball rolls on and the trigger volumes that turn the ball's and the players'
// crossings into match events: touchlines, goal lines, penalty areas; with the corner spots, the
// goal-kick spots and the boxes the players gather in for a corner.
#include <string>

#include "content/match/match_parts.hpp"
#include "content/match/tuning.hpp"
#include "game/common/tags.hpp"
#include "game/match/area_script.hpp"
#include "game/match/banda_script.hpp"
#include "game/match/corner_script.hpp"

namespace content::match {

namespace {

namespace tags = touchline::tags;
using engine::Vec3;

constexpr float kTriggerHeight = 12.0f;  // high enough that no lofted ball passes over
// A ball is out once the whole of it is over the line.
constexpr float kOverTheLine = 2.0f * tuning::kBallRadius;
// The line triggers reach over all the ground beyond their lines, so that a ball is out wherever
// off the pitch it is found, not only where it crosses.
constexpr float kTriggerThickness = 130.0f;
constexpr float kGoalKickSpotOut = 5.5f;  // the goal-area line
constexpr float kGoalKickSpotAcross = 4.0f;
// A line reacts to the ball going out and to a field player straying over it.
const std::vector<std::string> kLineCrossers = {tags::kBall, tags::kHomePlayer, tags::kAwayPlayer};

engine::BoxCollider& AddStaticTrigger(engine::GameObject& o, Vec3 centre, Vec3 size) {
    o.transform().SetPosition(centre);
    auto& box = o.AddComponent<engine::BoxCollider>();
    box.size = size;
    box.isTrigger = true;
    box.isStatic = true;
    return box;
}

engine::GameObject& Spot(engine::World& world, const std::string& name, Vec3 position, Vec3 facing) {
    engine::GameObject& o = world.CreateObject(name);
    o.transform().SetPosition(position);
    o.transform().LookAt(facing);
    return o;
}

void BuildGround(engine::World& world) {
    engine::GameObject& ground = world.CreateObject("Ground");
    constexpr float kThickness = 1.0f;
    ground.transform().SetPosition({0.0f, pitch::kPitchHeight - kThickness * 0.5f, 0.0f});
    auto& box = ground.AddComponent<engine::BoxCollider>();
    box.size = {300.0f, kThickness, 300.0f};
    box.isStatic = true;
    box.material = {tuning::kGrassBounciness, tuning::kGrassFriction};
}

void BuildTouchlines(engine::World& world) {
    const float length = 2.0f * (pitch::kHalfLength + kTriggerThickness);
    for (const float side : {-1.0f, 1.0f}) {
        engine::GameObject& o = world.CreateObject(side < 0.0f ? "Touchline Left" : "Touchline Right");
        const float x = side * (pitch::kHalfWidth + kOverTheLine + kTriggerThickness * 0.5f);
        AddStaticTrigger(o, {x, pitch::kPitchHeight + kTriggerHeight * 0.5f, 0.0f},
                         {kTriggerThickness, kTriggerHeight, length})
            .triggerTags = kLineCrossers;
        o.AddComponent<touchline::Banda_Script>().direction_saque = {-side, 0.0f, 0.0f};
    }
}

// One end of the pitch: `end` is -1 at the home goal, +1 at the opponent's.
void BuildEnd(engine::World& world, const MatchCore& core, float end) {
    const bool opponentEnd = end > 0.0f;
    const std::string label = opponentEnd ? "Opponent" : "Home";
    const float line = end * pitch::kHalfLength;
    const float ballY = tuning::kBallRestHeight;
    const Vec3 centre{0.0f, ballY, 0.0f};

    // Corner spots face the middle of the pitch.
    engine::GameObject& down = Spot(world, label + " Corner Left", {-pitch::kHalfWidth, ballY, line}, centre);
    engine::GameObject& up = Spot(world, label + " Corner Right", {pitch::kHalfWidth, ballY, line}, centre);
    // The goal-kick spot faces up the pitch.
    engine::GameObject& goalKick =
        Spot(world, label + " Goal Kick", {kGoalKickSpotAcross, ballY, line - end * kGoalKickSpotOut},
             {kGoalKickSpotAcross, ballY, 0.0f});

    engine::GameObject& penaltyArea = world.CreateObject(label + " Penalty Area");
    // The area only sends a keeper who leaves it back: the field players in it need no overlap work.
    AddStaticTrigger(
        penaltyArea,
        {0.0f, pitch::kPitchHeight + kTriggerHeight * 0.5f, line - end * pitch::kPenaltyAreaDepth * 0.5f},
        {2.0f * pitch::kPenaltyAreaHalfWidth, kTriggerHeight, pitch::kPenaltyAreaDepth})
        .triggerTags = {tags::kHomeKeeper, tags::kAwayKeeper};
    penaltyArea.AddComponent<touchline::Area_Script>();

    // The players gather for a corner between the goal area and the penalty spot.
    engine::GameObject& cornerBox = world.CreateObject(label + " Corner Box");
    // Only its bounds are read, so it stays out of the physics.
    AddStaticTrigger(cornerBox, {0.0f, pitch::kPitchHeight + 1.0f, line - end * 8.5f}, {22.0f, 2.0f, 7.0f})
        .SetEnabled(false);

    engine::GameObject& goalLine = world.CreateObject(label + " Goal Line");
    if (opponentEnd) goalLine.SetTag(tags::kCornerOponent);
    const float width = 2.0f * (pitch::kHalfWidth + kTriggerThickness);
    AddStaticTrigger(goalLine,
                     {0.0f, pitch::kPitchHeight + kTriggerHeight * 0.5f,
                      line + end * (kOverTheLine + kTriggerThickness * 0.5f)},
                     {width, kTriggerHeight, kTriggerThickness})
        .triggerTags = kLineCrossers;
    auto& corner = goalLine.AddComponent<touchline::Corner_Script>();
    corner.downPosition = &down;
    corner.upPosition = &up;
    corner.area = &cornerBox;
    corner.punto_saque_puerta = &goalKick;
    corner.goalKeeper = opponentEnd ? core.awayKeeper : core.homeKeeper;
}

}  // namespace

void BuildPitchLines(engine::World& world, const MatchCore& core) {
    BuildGround(world);
    BuildTouchlines(world);
    BuildEnd(world, core, -1.0f);
    BuildEnd(world, core, 1.0f);
}

}  // namespace content::match
