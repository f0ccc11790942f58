// The camera that carries the referee, the centre spot, and the ball with its shadow and the
// selection marker.
#include "content/match/match_parts.hpp"
#include "content/match/stadium_parts.hpp"
#include "content/match/tuning.hpp"
#include "content/shapes/mesh_shapes.hpp"
#include "engine/audio/audio.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "game/common/tags.hpp"
#include "game/match/crowd_ambience.hpp"
#include "game/presentation/camera_script.hpp"
#include "game/presentation/steered_player_marker.hpp"

namespace content::match {

namespace {

namespace tags = touchline::tags;
using engine::Vec3;
using engine::Vec4;

// Where the camera looks from, relative to the ball: behind the home team and above it. The
// camera sinks a little every frame it follows, so it settles about six metres lower.
constexpr Vec3 kCameraOffset{0.0f, 19.0f, -17.0f};
constexpr Vec3 kBallStart{0.0f, tuning::kBallRestHeight, 0.0f};
// The ball's shadow lies this high, over the grass and its paint.
constexpr float kShadowOverPaint = stadium::kMarkingHeight + 0.006f;

// White with twelve dark patches where a real ball has its pentagons (the corners of an
// icosahedron), so the roll shows.
std::shared_ptr<engine::Mesh> BallMesh() {
    auto mesh = shapes::Sphere("ball", tuning::kBallRadius, 12, 18);
    const float g = 1.618034f;
    const Vec3 corners[] = {{0, 1, g},  {0, -1, g},  {0, 1, -g}, {0, -1, -g}, {1, g, 0},  {-1, g, 0},
                            {1, -g, 0}, {-1, -g, 0}, {g, 0, 1},  {-g, 0, 1},  {g, 0, -1}, {-g, 0, -1}};
    for (std::size_t i = 0; i < mesh->vertices.size(); ++i) {
        const Vec3 n = engine::Normalized(mesh->vertices[i]);
        bool patch = false;
        for (const Vec3& c : corners) patch = patch || glm::dot(n, engine::Normalized(c)) > 0.94f;
        mesh->colors[i] = patch ? Vec4(0.1f, 0.1f, 0.12f, 1.0f) : Vec4(0.97f, 0.97f, 0.97f, 1.0f);
    }
    return mesh;
}

engine::GameObject& BuildCamera(engine::World& world, MatchCore& core) {
    engine::GameObject& cam = world.CreateObject("Main Camera");
    cam.SetTag(tags::kMainCamera);
    cam.transform().SetPosition(kBallStart + kCameraOffset - Vec3(0.0f, 6.0f, 0.0f));
    cam.transform().LookAt(kBallStart);
    auto& lens = cam.AddComponent<engine::Camera>();
    lens.fieldOfView = 45.0f;
    lens.farClip = 600.0f;
    lens.backgroundColor = {0.50f, 0.68f, 0.90f, 1.0f};

    core.referee = &cam.AddComponent<touchline::InGameState_Script>();
    core.referee->_audioSource = &cam.AddComponent<engine::AudioSource>();
    core.referee->font = core.font;
    return cam;
}

void BuildBall(engine::World& world, MatchCore& core) {
    engine::GameObject& ball = world.CreateObject("Ball");
    ball.SetTag(tags::kBall);
    ball.transform().SetPosition(kBallStart);
    auto& shape = ball.AddComponent<engine::SphereCollider>();
    shape.radius = tuning::kBallRadius;
    shape.material = {tuning::kBallBounciness, tuning::kBallFriction};
    auto& body = ball.AddComponent<engine::Rigidbody>();
    body.mass = tuning::kBallMass;
    body.drag = tuning::kBallDrag;
    body.angularDrag = tuning::kBallAngularDrag;

    auto& skin = ball.AddComponent<engine::MeshRenderer>();
    skin.mesh = shapes::SharedMesh(world.resources(), "ball", BallMesh);
    skin.castsBlobShadow = false;  // the ball has its own shadow object

    auto& sphere = ball.AddComponent<touchline::Sphere>();
    sphere._audioSource = &ball.AddComponent<engine::AudioSource>();
    sphere.font = core.font;
    core.ballObject = &ball;
    core.ball = &sphere;
}

// A flat dark disc under the ball. The ball moves the shadow object and resets its rotation;
// the disc is a child of it that its own component turns flat, so each rotation has one writer.
void BuildShadow(engine::World& world, MatchCore& core) {
    engine::GameObject& shadow = world.CreateObject("BallShadow");
    shadow.transform().SetPosition({kBallStart.x, touchline::Sphere::kShadowHeight, kBallStart.z});
    engine::GameObject& disc = world.CreateObject("BallShadow Disc");
    disc.transform().SetParent(&shadow.transform(), false);
    auto& look = disc.AddComponent<engine::MeshRenderer>();
    look.mesh = std::make_shared<engine::Mesh>();
    // The disc object is turned -90 about x to lie flat, so its disc is drawn in its x–y plane,
    // and its local +z points up. The ball holds the object at its own shadow height, above the
    // grass: the disc sits that far back down, just over the paint.
    shapes::AddDisc(*look.mesh, {0.0f, 0.0f}, tuning::kBallRadius * 1.3f, 0.0f,
                    Vec4(0.0f, 0.0f, 0.0f, 0.45f));
    const float down = kShadowOverPaint - touchline::Sphere::kShadowHeight;
    for (Vec3& v : look.mesh->vertices) v = Vec3(v.x, -v.z, down);
    for (Vec3& n : look.mesh->normals) n = Vec3(0.0f, 0.0f, 1.0f);
    disc.AddComponent<touchline::Sombra_Script>();
    core.ball->shadowBall = &shadow;
}

// The ring under the steered player's feet; the ball moves it, and the marker keeps it under him
// and points at him from the screen's edge when he is off it.
void BuildSelectionMarker(engine::World& world, const MatchCore& core) {
    engine::GameObject& marker = world.CreateObject("PlayerSelected");
    marker.SetTag(tags::kPlayerSelected);
    marker.transform().SetPosition({0.0f, pitch::kPitchHeight, -5.0f});
    auto& look = marker.AddComponent<engine::MeshRenderer>();
    look.mesh = std::make_shared<engine::Mesh>();
    look.mesh->name = "selection_ring";
    shapes::AddArc(*look.mesh, {0.0f, 0.0f}, 0.75f, 0.16f, 0.0f, 360.0f, 0.02f,
                   Vec4(1.0f, 0.86f, 0.1f, 0.9f));
    // A notch in front shows which way he faces.
    shapes::AddArc(*look.mesh, {0.0f, 0.0f}, 0.98f, 0.18f, -14.0f, 14.0f, 0.02f,
                   Vec4(1.0f, 0.86f, 0.1f, 0.9f), 6);
    auto& pointer = marker.AddComponent<touchline::SteeredPlayerMarker>();
    pointer.sphere = core.ball;
    pointer.ring = &marker;
}

}  // namespace

// The crowd's murmur under the match, on an object of its own.
void BuildCrowd(engine::World& world, const MatchCore& core) {
    engine::GameObject& crowd = world.CreateObject("Crowd");
    auto& ambience = crowd.AddComponent<touchline::CrowdAmbience>();
    ambience.source = &crowd.AddComponent<engine::AudioSource>();
    ambience.ingame = core.referee;
}

void PrepareBallMesh(engine::Resources& resources) { shapes::SharedMesh(resources, "ball", BallMesh); }

MatchCore BuildCore(engine::World& world) {
    MatchCore core;
    core.font = world.resources().Load<engine::Font>(kMatchFont);

    engine::GameObject& centre = world.CreateObject("Center");
    centre.transform().SetPosition({0.0f, tuning::kBallRestHeight, 0.0f});
    core.centre = &centre;

    engine::GameObject& homeGoal = world.CreateObject("HomeGoalTarget");
    homeGoal.transform().SetPosition({0.0f, pitch::kPitchHeight, -(pitch::kHalfLength + 1.0f)});
    core.homeGoal = &homeGoal;

    core.camera = &BuildCamera(world, core);
    BuildBall(world, core);
    BuildShadow(world, core);
    BuildSelectionMarker(world, core);

    core.referee->sphere = core.ball;
    core.referee->center = &centre;
    core.ball->ingame = core.referee;
    core.ball->inGame = core.referee;
    BuildCrowd(world, core);

    auto& follow = core.camera->AddComponent<touchline::Camera_Script>();
    follow.target = core.ballObject;
    follow.targetOffsetPos = kCameraOffset;
    return core;
}

}  // namespace content::match
