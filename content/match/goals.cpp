// Both goals: posts and crossbar the ball bounces off, a net that bulges where the ball pushes
// it, invisible walls a little behind the net that stop the ball, and the goal trigger.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

#include "content/match/match_parts.hpp"
#include "content/match/tuning.hpp"
#include "content/shapes/mesh_shapes.hpp"
#include "engine/audio/audio.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "game/common/tags.hpp"
#include "game/match/goal_script.hpp"

namespace content::match {

namespace {

using engine::Vec3;
using engine::Vec4;

// In a goal's own frame: x across, y up from the grass, z back from the goal line.
constexpr float kW = pitch::kGoalHalfWidth;
constexpr float kH = pitch::kGoalHeight;
constexpr float kD = pitch::kGoalDepth;
constexpr float kPost = 0.12f;      // thickness of posts and bar
constexpr float kRoofDepth = 1.0f;  // the net runs flat back from the bar this far, then slopes down
constexpr float kNetCell = 0.35f;   // metres between net vertices
constexpr float kGiveBack = 0.8f;   // how far behind the net the ball is stopped
// The stop over the net rests on the crossbar: any gap between them lets a ball that went over
// the bar drop under the roof and into the goal.
constexpr float kGiveUp = kPost * 1.5f;
// A ball is in once the whole of it is over the line.
constexpr float kGoalStart = 2.0f * tuning::kBallRadius;

const Vec4 kNetColor{1.0f, 1.0f, 1.0f, 0.38f};

// A panel of the net from `origin` along `u` and `v`, with its vertices every kNetCell, facing
// `outward` (the side away from the pitch, so the ball pushing through bulges it).
void AddNetPanel(engine::Mesh& mesh, Vec3 origin, Vec3 u, Vec3 v, Vec3 outward) {
    const int nu = std::max(1, static_cast<int>(glm::length(u) / kNetCell + 0.5f));
    const int nv = std::max(1, static_cast<int>(glm::length(v) / kNetCell + 0.5f));
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    for (int j = 0; j <= nv; ++j) {
        for (int i = 0; i <= nu; ++i) {
            mesh.vertices.push_back(origin + u * (static_cast<float>(i) / nu) +
                                    v * (static_cast<float>(j) / nv));
            mesh.normals.push_back(engine::Normalized(outward));
            // Every other row and column a little brighter: reads as mesh from a distance.
            const float shade = (i + j) % 2 == 0 ? 1.0f : 0.85f;
            mesh.colors.push_back(Vec4(shade, shade, shade, 1.0f));
        }
    }
    const auto at = [first, nu](int i, int j) {
        return first + static_cast<std::uint32_t>(j * (nu + 1) + i);
    };
    for (int j = 0; j < nv; ++j) {
        for (int i = 0; i < nu; ++i) {
            mesh.indices.insert(mesh.indices.end(), {at(i, j), at(i + 1, j), at(i + 1, j + 1)});
            mesh.indices.insert(mesh.indices.end(), {at(i, j), at(i + 1, j + 1), at(i, j + 1)});
        }
    }
}

std::shared_ptr<engine::Mesh> NetMesh() {
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->name = "goal_net";
    const Vec3 slope{0.0f, -kH, kD - kRoofDepth};
    // Roof, back slope, then the two sides (each as the roof's and the slope's profile).
    AddNetPanel(*mesh, {-kW, kH, 0.0f}, {2.0f * kW, 0.0f, 0.0f}, {0.0f, 0.0f, kRoofDepth}, {0, 1, 0});
    // The back faces up and away from the pitch: slope x across, not across x slope.
    AddNetPanel(*mesh, {-kW, kH, kRoofDepth}, {2.0f * kW, 0.0f, 0.0f}, slope,
                glm::cross(slope, Vec3(1, 0, 0)));
    for (const float side : {-1.0f, 1.0f}) {
        AddNetPanel(*mesh, {side * kW, 0.0f, 0.0f}, {0.0f, kH, 0.0f}, {0.0f, 0.0f, kRoofDepth}, {side, 0, 0});
        AddNetPanel(*mesh, {side * kW, 0.0f, kRoofDepth}, {0.0f, kH, 0.0f}, {0.0f, 0.0f, kD - kRoofDepth},
                    {side, 0, 0});
    }
    return mesh;
}

engine::GameObject& Child(engine::World& world, engine::GameObject& parent, const std::string& name,
                          Vec3 local) {
    engine::GameObject& o = world.CreateObject(name);
    o.transform().SetParent(&parent.transform(), false);
    o.transform().SetLocalPosition(local);
    return o;
}

// A solid box in the goal's frame; `visible` ones are painted white (posts and bar).
void AddSolid(engine::World& world, engine::GameObject& goal, const std::string& name, Vec3 centre, Vec3 size,
              bool visible) {
    engine::GameObject& o = Child(world, goal, name, centre);
    auto& box = o.AddComponent<engine::BoxCollider>();
    box.size = size;
    box.isStatic = true;
    box.material = {visible ? 0.6f : 0.1f, 0.5f};
    if (!visible) return;
    auto& look = o.AddComponent<engine::MeshRenderer>();
    look.mesh = shapes::Box(name, size);
    look.color = {0.98f, 0.98f, 0.98f, 1.0f};
}

// `end` is -1 for the home goal, +1 for the opponent's.
void BuildGoal(engine::World& world, const MatchCore& core, float end) {
    engine::GameObject& goal = world.CreateObject(end > 0.0f ? "Opponent Goal" : "Home Goal");
    goal.transform().SetPosition({0.0f, pitch::kPitchHeight, end * pitch::kHalfLength});
    // Its +z points away from the pitch.
    goal.transform().SetRotation(engine::AngleAxis(end > 0.0f ? 0.0f : 180.0f, engine::kUp));

    for (const float side : {-1.0f, 1.0f}) {
        AddSolid(world, goal, side < 0.0f ? "Post Left" : "Post Right",
                 {side * (kW + kPost * 0.5f), (kH + kPost) * 0.5f, 0.0f}, {kPost, kH + kPost, kPost}, true);
        AddSolid(world, goal, "Net Stop Side",
                 {side * (kW + kPost * 0.5f), (kH + kGiveUp) * 0.5f, (kD + kGiveBack) * 0.5f + kPost},
                 {kPost, kH + kGiveUp, kD + kGiveBack}, false);
    }
    AddSolid(world, goal, "Crossbar", {0.0f, kH + kPost * 0.5f, 0.0f}, {2.0f * (kW + kPost), kPost, kPost},
             true);
    AddSolid(world, goal, "Net Stop Back", {0.0f, (kH + kGiveUp) * 0.5f, kD + kGiveBack},
             {2.0f * kW + 2.0f * kPost, kH + kGiveUp, kPost}, false);
    AddSolid(world, goal, "Net Stop Roof", {0.0f, kH + kGiveUp, (kD + kGiveBack) * 0.5f + kPost},
             {2.0f * kW, kPost, kD + kGiveBack}, false);

    engine::GameObject& net = Child(world, goal, "Net", Vec3(0.0f));
    auto& netLook = net.AddComponent<engine::MeshRenderer>();
    netLook.mesh = NetMesh();
    netLook.color = kNetColor;

    // The goal itself: the volume behind the line, between the posts and under the bar.
    engine::GameObject& inside =
        Child(world, goal, "Goal Trigger", {0.0f, kH * 0.5f, (kGoalStart + kD + kGiveBack) * 0.5f});
    auto& volume = inside.AddComponent<engine::BoxCollider>();
    volume.size = {2.0f * kW, kH, kD + kGiveBack - kGoalStart};
    volume.isTrigger = true;
    volume.isStatic = true;
    volume.triggerTags = {touchline::tags::kBall};
    auto& counter = inside.AddComponent<touchline::Goal_Script>();
    counter._audioSource = &inside.AddComponent<engine::AudioSource>();
    counter.goalKeeper = end > 0.0f ? core.awayKeeper : core.homeKeeper;
    counter.ingame = core.referee;
    counter.SetNet(netLook);
}

}  // namespace

void BuildGoals(engine::World& world, const MatchCore& core) {
    BuildGoal(world, core, -1.0f);
    BuildGoal(world, core, 1.0f);
}

}  // namespace content::match
