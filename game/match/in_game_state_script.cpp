#include "game/match/in_game_state_script.hpp"

#include <string>

#include "engine/animation/animation.hpp"
#include "engine/core/assert.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/resources/resources.hpp"
#include "game/ball/sphere.hpp"
#include "game/common/tags.hpp"
#include "game/keepers/goal_keeper_script.hpp"
#include "game/match/goal_script.hpp"
#include "game/players/player_script.hpp"

namespace touchline {

namespace {

InGameState_Script::ObjectList FindTagged(engine::World& world, const char* tag) {
    InGameState_Script::ObjectList out;
    for (engine::GameObject* o : world.FindGameObjectsWithTag(tag)) out.emplace_back(o);
    return out;
}

void SetKeeperState(const InGameState_Script::ObjectRef& keeper, GoalKeeper_State::Value s) {
    if (!keeper) return;
    if (auto* k = keeper->GetComponent<GoalKeeper_Script>()) k->state = s;
}

}  // namespace

void InGameState_Script::Start() {
    engine::World& w = world();
    players = FindTagged(w, tags::kHomePlayer);
    oponents = FindTagged(w, tags::kAwayPlayer);
    keeper = w.FindWithTag(tags::kHomeKeeper);
    keeper_oponent = w.FindWithTag(tags::kAwayKeeper);

    // The match opens in open play where the scene put everybody; the ball blows the whistle.
    state = InGameState::PLAYING;

    engine::Resources& res = w.resources();
    blacks = res.Load<engine::Texture>("blacks");
    di = res.Load<engine::Texture>("di");
    cups = res.Load<engine::Texture>("cups");
    bai = res.Load<engine::Texture>("baidi");
    pause = res.Load<engine::Texture>("pause");
}

void InGameState_Script::Update() {
    HandleScreenKeys();
    // The labels follow the score in every frame, held or not.
    if (scorer_local) scorer_local->text = std::to_string(score_local);
    if (scorer_visiting) scorer_visiting->text = std::to_string(score_visiting);

    timeToChangeState -= world().time().deltaTime;
    if (timeToChangeState >= 0.0f) return;
    StepState();
}

void InGameState_Script::StepState() {
    // A state is a plain integer that others write: one outside the list would stop the match.
    ENGINE_ASSERT(InGameState::Holds(state));
    switch (state) {
        case InGameState::PLAYING: break;
        case InGameState::KICK_OFF: StepKickOff(); break;
        case InGameState::GOAL: StepGoal(); break;
        case InGameState::SAQUE_BANDA: StepThrowInSetUp(); break;
        case InGameState::SAQUE_BANDA_APUNTANDO: StepThrowInAim(); break;
        case InGameState::SAQUE_BANDA_SACANDO: StepThrowInThrow(); break;
        case InGameState::SAQUE_BANDA_SACADO: StepHandBack(); break;
        case InGameState::CORNER: StepCornerSetUp(); break;
        case InGameState::CORNER_APUNTANDO: StepCornerAim(); break;
        case InGameState::CORNER_SACANDO: StepCornerStepBack(); break;
        case InGameState::CORNER_SACANDO_2: StepCornerKick(); break;
        case InGameState::CORNER_SACADO: StepHandBack(); break;
        case InGameState::SAQUE_PUERTA: StepGoalKickSetUp(); break;
        case InGameState::SAQUE_PUERTA_CARRERILLA: StepGoalKickRunUp(); break;
        case InGameState::SAQUE_PUERTA_SACANDO: StepGoalKickKick(); break;
    }
}

void InGameState_Script::StepKickOff() {
    ClearStalePassTap();
    throwInOutside = false;
    for (const ObjectList* team : {&players, &oponents}) {
        for (const ObjectRef& o : *team) {
            if (!o) continue;
            auto* p = o->GetComponent<Player_Script>();
            if (!p) continue;
            p->state = Player_State::MOVE_AUTOMATIC;
            o->transform().SetPosition(p->initialPosition);
        }
    }
    SetKeeperState(keeper, GoalKeeper_State::RESTING);
    SetKeeperState(keeper_oponent, GoalKeeper_State::RESTING);

    sphere->owner = nullptr;
    // Moving the object teleports the body and keeps its velocity.
    sphere->transform().SetPosition(center->transform().position());
    // The net raises the drag to hold the ball; play starts with the normal roll again.
    if (auto* rb = sphere->gameObject().GetComponent<engine::Rigidbody>()) rb->drag = 0.5f;

    state = InGameState::PLAYING;

    if (_audioSource) {
        _audioSource->clip = world().resources().Load<engine::AudioClip>("Whistle_Long");
        if (_audioSource->clip) _audioSource->Play();
    }
}

void InGameState_Script::StepGoal() {
    // Everyone stands still, every frame, until the countdown ends.
    for (const ObjectList* team : {&players, &oponents}) {
        for (const ObjectRef& o : *team) {
            if (!o) continue;
            if (auto* p = o->GetComponent<Player_Script>()) p->state = Player_State::SAQUE_BANDA;
            if (auto* anim = o->GetComponent<engine::Animation>()) anim->Play("reposo");
        }
    }
    SetKeeperState(keeper_oponent, GoalKeeper_State::RESTING);
    SetKeeperState(keeper, GoalKeeper_State::RESTING);

    // A paused or finished match holds the countdown.
    if (Goal_Script::statefalg == 0) timeToKickOff -= world().time().deltaTime;
    if (timeToKickOff < 0.0f) {
        timeToKickOff = kKickOffCountdown;
        state = InGameState::KICK_OFF;
    }
}

void InGameState_Script::StepHandBack() {
    if (candidateTosaqueBanda) {
        if (auto* p = candidateTosaqueBanda->GetComponent<Player_Script>()) {
            p->state = Player_State::MOVE_AUTOMATIC;
        }
    }
    state = InGameState::PLAYING;
}

engine::GameObject* InGameState_Script::SearchPlayerNearBall(const ObjectList& arrayPlayers) {
    const engine::Transform& ball = sphere->transform();
    float best = 1000.0f;
    engine::GameObject* result = nullptr;
    for (const ObjectRef& o : arrayPlayers) {
        if (!o) continue;
        auto* p = o->GetComponent<Player_Script>();
        if (!p || p->temporallyUnselectable) continue;
        const float d = engine::Magnitude(ball.InverseTransformPoint(o->transform().position()));
        if (d < best) {
            best = d;
            result = o.get();
        }
    }
    return result;
}

void InGameState_Script::PutPlayersInCornerArea(const ObjectList& arrayPlayers, TypePlayer::Value type) {
    if (!areaCorner) return;
    auto* box = areaCorner->GetComponent<engine::BoxCollider>();
    if (!box) return;
    const engine::Bounds b = box->bounds();
    engine::Random& rnd = world().random();
    for (const ObjectRef& o : arrayPlayers) {
        if (!o) continue;
        auto* p = o->GetComponent<Player_Script>();
        if (!p || p->type != type) continue;
        engine::Transform& t = o->transform();
        const float x = rnd.Range(b.min().x, b.max().x);
        const float z = rnd.Range(b.min().z, b.max().z);
        t.SetPosition({x, t.position().y, z});
    }
}

void InGameState_Script::SetAllOutfieldStates(Player_State::Value s) {
    for (const ObjectList* team : {&players, &oponents}) {
        for (const ObjectRef& o : *team) {
            if (!o) continue;
            if (auto* p = o->GetComponent<Player_Script>()) p->state = s;
        }
    }
}

bool InGameState_Script::HomeTouchedLastForThrowIn() const {
    return whoLastTouched && whoLastTouched->CompareTag(tags::kHomePlayer);
}

bool InGameState_Script::HomeTouchedLastForCorner() const {
    return whoLastTouched &&
           (whoLastTouched->CompareTag(tags::kHomePlayer) || whoLastTouched->CompareTag(tags::kHomeKeeper));
}

bool InGameState_Script::AwayTouchedLastForCorner() const {
    return whoLastTouched &&
           (whoLastTouched->CompareTag(tags::kAwayPlayer) || whoLastTouched->CompareTag(tags::kAwayKeeper));
}

}  // namespace touchline
