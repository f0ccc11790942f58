#include "tests/game/keepers/keeper_fixture.hpp"

#include "engine/animation/animation.hpp"
#include "engine/animation/animation_clip.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/collider.hpp"
#include "game/common/tags.hpp"

namespace touchline::testing {

namespace {

constexpr ClipSpec kKeeperClips[] = {
    {"portero_guardia_reposo", 1.0f, engine::WrapMode::Loop},
    {"corriendo", 0.8f, engine::WrapMode::Loop},
    {"reposo", 1.0f, engine::WrapMode::Loop},
    {"portero_parada_frontal_rasa", kSaveSeconds, engine::WrapMode::Once},
    {"portero_levanta_balon", kLiftSeconds, engine::WrapMode::Once},
    {"portero_saque_mano_alto", kThrowSeconds, engine::WrapMode::Once},
    {"portero_despeje_lateral_izquierdo_alto", kDiveSeconds, engine::WrapMode::Once},
    {"portero_despeje_lateral_derecho_alto", kDiveSeconds, engine::WrapMode::Once},
    {"portero_despeje_lateral_izquierdo_raso", kDiveSeconds, engine::WrapMode::Once},
    {"portero_despeje_lateral_derecho_raso", kDiveSeconds, engine::WrapMode::Once},
};

}  // namespace

void KeeperFixture::SetUp() {
    PlayerFixture::SetUp();
    middle = &AddObject("Centre", {0.0f, 0.25f, 0.0f});

    keeperObject = &AddObject("Keeper", kKeeperSpot, tags::kHomeKeeper);
    AddClips(keeperObject->AddComponent<engine::Animation>(), kKeeperClips);
    auto& body = keeperObject->AddComponent<engine::CapsuleCollider>();
    body.radius = 0.35f;
    body.height = 1.8f;
    body.center = {0.0f, 0.9f, 0.0f};

    hand = &world.CreateObject("Keeper hand");
    hand->transform().SetParent(&keeperObject->transform(), false);
    hand->transform().SetLocalPosition({0.2f, 1.1f, 0.4f});

    keeper = &keeperObject->AddComponent<GoalKeeper_Script>();
    keeper->sphere = ball;
    keeper->hand_bone = hand;
    keeper->centro_campo = middle;
    keeper->capsuleCollider = &body;
}

engine::Animation& KeeperFixture::KeeperClips() { return *keeperObject->GetComponent<engine::Animation>(); }

Vec3 KeeperFixture::AtKeeper(float height) const {
    const engine::Transform& t = keeperObject->transform();
    return t.position() + t.forward() * 0.4f + Vec3(0.0f, height, 0.0f);
}

}  // namespace touchline::testing
