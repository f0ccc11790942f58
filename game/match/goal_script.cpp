#include "game/match/goal_script.hpp"

#include <algorithm>

#include "engine/animation/animation.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/render/mesh.hpp"
#include "engine/resources/resources.hpp"
#include "engine/store/store.hpp"
#include "game/ball/sphere.hpp"
#include "game/common/tags.hpp"
#include "game/host/called.hpp"
#include "game/keepers/goal_keeper_script.hpp"
#include "game/match/in_game_state_script.hpp"

namespace touchline {

void Goal_Script::SetNet(engine::MeshRenderer& net) {
    red = &net;
    CopyOriginalVertices();
}

void Goal_Script::CopyOriginalVertices() {
    arrayOriginalVertices.clear();
    if (!red || !red->mesh) return;
    for (const Vec3& v : red->mesh->vertices) arrayOriginalVertices.push_back(v);
}

void Goal_Script::Start() {
    sphere = world().FindObjectOfType<Sphere>();
    CopyOriginalVertices();
}

void Goal_Script::Update() {
    if (statefalg != 0) statefalg = std::min(statefalg + 1, kHaltCap);
}

void Goal_Script::OnTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().CompareTag(tags::kBall)) return;
    if (sphere) sphere->owner = nullptr;
    if (goalKeeper) {
        if (auto* k = goalKeeper->GetComponent<GoalKeeper_Script>()) k->state = GoalKeeper_State::SAQUE_PUERTA;
        if (auto* anim = goalKeeper->GetComponent<engine::Animation>()) anim->Queue("reposo");
    }
    if (!ingame) return;

    // A ball bouncing about in the net while the goal is being celebrated counts once.
    if (goalKeeper && ingame->state != InGameState::GOAL) {
        bool scored = false;
        if (goalKeeper->CompareTag(tags::kAwayKeeper)) {
            ++ingame->score_local;
            // Held at the top like a reward: a plain += wraps round to a large negative balance.
            InGameState_Script::golden = called::SaturatingAdd(InGameState_Script::golden, kGoldPerGoal);
            world().store().SetInt("golden", InGameState_Script::golden);
            scored = true;
        } else if (goalKeeper->CompareTag(tags::kHomeKeeper)) {
            ++ingame->score_visiting;
            scored = true;
        }
        if (scored && _audioSource) {
            _audioSource->clip = world().resources().Load<engine::AudioClip>("Acclaim_GetGoal");
            if (_audioSource->clip) _audioSource->Play();
        }
    }
    ingame->timeToChangeState = InGameState_Script::kHoldSeconds;
    ingame->state = InGameState::GOAL;
}

void Goal_Script::OnTriggerStay(engine::Collider& other) {
    if (!other.gameObject().CompareTag(tags::kBall)) return;
    DeformNet(other);
}

void Goal_Script::DeformNet(engine::Collider& ball) {
    if (!red || !red->mesh) return;
    const Vec3 ballPosition = ball.gameObject().transform().position();
    engine::Mesh& mesh = *red->mesh;
    const engine::Transform& net = red->transform();
    const Vec3 ballLocal = net.InverseTransformPoint(ballPosition);
    // The normals are never recomputed: the side test always uses the net's rest shape.
    const std::size_t n = std::min({mesh.vertices.size(), mesh.normals.size(), arrayOriginalVertices.size()});
    std::vector<Vec3> vertices = mesh.vertices;
    bool holdsBall = false;
    for (std::size_t i = 0; i < n; ++i) {
        const Vec3& rest = arrayOriginalVertices[i];
        const float d = engine::Distance(net.TransformPoint(rest), ballPosition);
        vertices[i] = rest;
        if (d >= kNetReach) continue;
        const Vec3 v = ballLocal - rest;
        if (glm::dot(v, mesh.normals[i]) > 0.0f) {
            vertices[i] = rest + v / (d + 0.1f);
            holdsBall = true;
        }
    }
    mesh.SetVertices(std::move(vertices));
    // The net slows the ball until the next kick-off.
    if (holdsBall) {
        if (engine::Rigidbody* rb = ball.attachedRigidbody()) rb->drag = kNetDrag;
    }
}

}  // namespace touchline
