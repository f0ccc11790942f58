#include "tests/game/players/player_fixture.hpp"

#include <algorithm>

#include "engine/animation/animation.hpp"
#include "engine/animation/animation_clip.hpp"
#include "engine/audio/audio.hpp"
#include "engine/log/log.hpp"
#include "engine/physics/collider.hpp"
#include "game/common/tags.hpp"
#include "game/process_statics.hpp"
#include "tests/support/ground_and_ball.hpp"

namespace touchline::testing {

namespace {

constexpr ClipSpec kClips[] = {
    {"reposo", 1.0f, engine::WrapMode::Loop},         {"corriendo", 0.8f, engine::WrapMode::Loop},
    {"correr_balon", 0.8f, engine::WrapMode::Loop},   {"arranque", 0.3f, engine::WrapMode::Once},
    {"arranque_balon", 0.3f, engine::WrapMode::Once}, {"pase", 1.0f, engine::WrapMode::Once},
    {"tiro", 1.0f, engine::WrapMode::Once},           {"cambio_sentido", 0.6f, engine::WrapMode::Once},
    {"entrada", 0.8f, engine::WrapMode::Once},        {"retroceder_bucle", 0.5f, engine::WrapMode::Once},
};

}  // namespace

void PlayerFixture::SetUp() {
    ResetProcessStatics();
    world.log().KeepRecent(256);

    auto& resources = world.resources();
    selfMarker = &resources.Add(std::make_unique<engine::Texture>("self", 8, 8));
    dianMarker = &resources.Add(std::make_unique<engine::Texture>("dian", 6, 6));
    ballsMarker = &resources.Add(std::make_unique<engine::Texture>("balls", 8, 8));
    resources.Add(std::make_unique<engine::AudioClip>("Ball_Touch", 0.2f));

    // Behind the home goal, looking up the pitch: its right is +x and its forward +z.
    AddMainCamera({0.0f, 20.0f, -70.0f});
    cameraObject->transform().LookAt({0.0f, 0.0f, 0.0f});
    camera = &cameraObject->AddComponent<engine::Camera>();

    AddFloatingBall("Ball", {0.0f, 0.3f, 50.0f}, 0.11f, false);
    ballBody->mass = kBallMass;

    computerGoal = &AddObject("GoalOfTheHomeTeam", {0.0f, 0.25f, -55.9f});
}

Player_Script& PlayerFixture::AddPlayer(const std::string& name, const char* tag, Vec3 feet,
                                        float yawDegrees) {
    engine::GameObject& o = AddObject(name, feet, tag);
    o.transform().SetRotation(engine::AngleAxis(yawDegrees, engine::kUp));

    engine::GameObject& head = world.CreateObject(name + " head");
    head.transform().SetParent(&o.transform(), false);
    head.transform().SetLocalPosition({0.0f, kHeadHeight, 0.0f});

    AddClips(o.AddComponent<engine::Animation>(), kClips);
    auto& body = o.AddComponent<engine::CapsuleCollider>();
    body.radius = 0.3f;
    body.height = 2.0f;
    body.center = {0.0f, 1.0f, 0.0f};

    auto& p = o.AddComponent<Player_Script>();
    p.Name = name;
    p.sphere = ball;
    p.inGame = referee;
    p.headTransform = &head;
    p.goalPosition = computerGoal;
    p.barTexture = &shotBar;
    p.barStaminaTexture = &staminaBar;
    return p;
}

void PlayerFixture::Selectable(Player_Script& p) {
    p.timeToBeSelectable = -1.0f;
    p.temporallyUnselectable = false;
}

void PlayerFixture::PlaceBall(Vec3 position) {
    ballObject->transform().SetPosition(position);
    ballBody->SetVelocity(Vec3(0.0f));
}

Vec3 PlayerFixture::AtFeet(const Player_Script& p) const {
    const engine::Transform& t = p.transform();
    return t.position() + t.forward() * 0.35f + Vec3(0.0f, 0.5f, 0.0f);
}

int PlayerFixture::TouchSounds() {
    const auto& played = world.audio().recorder()->played();
    return static_cast<int>(
        std::count_if(played.begin(), played.end(), [](const auto& p) { return p.clip == "Ball_Touch"; }));
}

}  // namespace touchline::testing
