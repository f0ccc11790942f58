// Puts the stadium together: the ground meshes, the boards, the stands turned to face the pitch
// from each side, and a floodlight tower out from each corner.
#include "content/match/stadium.hpp"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "content/match/stadium_parts.hpp"
#include "content/shapes/mesh_shapes.hpp"
#include "engine/render/mesh_renderer.hpp"

namespace content::stadium {

namespace {

using engine::Vec3;
using engine::Vec4;

// Each sponsor's board colour and the band of its name across the middle.
struct Sponsor {
    Vec4 board;
    Vec4 band;
};
constexpr std::array<Sponsor, 5> kSponsors{{{{0.10f, 0.22f, 0.55f, 1.0f}, {0.95f, 0.95f, 0.95f, 1.0f}},
                                            {{0.80f, 0.12f, 0.12f, 1.0f}, {0.98f, 0.86f, 0.20f, 1.0f}},
                                            {{0.08f, 0.08f, 0.10f, 1.0f}, {0.20f, 0.80f, 0.40f, 1.0f}},
                                            {{0.95f, 0.60f, 0.10f, 1.0f}, {0.12f, 0.12f, 0.14f, 1.0f}},
                                            {{0.92f, 0.92f, 0.92f, 1.0f}, {0.15f, 0.35f, 0.75f, 1.0f}}}};
constexpr float kBandHeight = 0.45f;
constexpr float kBandLength = 0.65f * kBoardLength;
constexpr float kBandThickness = 0.03f;

constexpr Vec4 kMast{0.50f, 0.51f, 0.54f, 1.0f};
// Over-bright, so the lamps read as lit whichever way the sun falls on them.
constexpr Vec4 kLamps{1.6f, 1.55f, 1.35f, 1.0f};
constexpr Vec3 kLampHeadSize{7.0f, 3.5f, 0.8f};
constexpr float kMastThickness = 0.6f;
constexpr int kLampRows = 3;
constexpr int kLampColumns = 5;

engine::GameObject& AddPart(engine::World& world, engine::GameObject& parent, std::string name,
                            std::shared_ptr<engine::Mesh> mesh) {
    engine::GameObject& part = world.CreateObject(std::move(name));
    part.transform().SetParent(&parent.transform(), false);
    if (mesh) part.AddComponent<engine::MeshRenderer>().mesh = std::move(mesh);
    return part;
}

// `count` boards side by side from `start` along `along`, their faces towards `toPitch`.
void AddBoardRun(engine::Mesh& mesh, Vec3 start, Vec3 along, Vec3 toPitch, int count, std::size_t& sponsor) {
    const Vec3 up{0.0f, 1.0f, 0.0f};
    const auto size = [&](float length, float height, float thickness) {
        return glm::abs(along) * length + glm::abs(toPitch) * thickness + up * height;
    };
    for (int i = 0; i < count; ++i) {
        const Sponsor& s = kSponsors[sponsor++ % kSponsors.size()];
        const Vec3 centre = start + along * (kBoardLength * (static_cast<float>(i) + 0.5f)) +
                            up * (kSurroundHeight + 0.5f * kBoardHeight);
        shapes::AddBox(mesh, size(kBoardLength, kBoardHeight, kBoardThickness), centre, s.board);
        const Vec3 bandCentre = centre + toPitch * (0.5f * (kBoardThickness + kBandThickness));
        shapes::AddBox(mesh, size(kBandLength, kBandHeight, kBandThickness), bandCentre, s.band);
    }
}

std::shared_ptr<engine::Mesh> BoardsMesh() {
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->name = "advertising_boards";
    std::size_t sponsor = 0;
    // They stand back from the lines: the corner camera stands 15 m out from the flag, and a
    // board nearer than that would fill the bottom of its view.
    const float sideX = kStandsHalfWidth - kBoardOffset;
    const float endZ = kApronHalfLength - kBoardOffset;
    constexpr int kSideBoards = 18;
    constexpr int kEndBoards = 11;
    const float sideStart = -0.5f * kBoardLength * kSideBoards;
    const float endStart = -0.5f * kBoardLength * kEndBoards;
    for (const float s : {-1.0f, 1.0f}) {
        AddBoardRun(*mesh, {s * sideX, 0.0f, sideStart}, {0, 0, 1}, {-s, 0, 0}, kSideBoards, sponsor);
        AddBoardRun(*mesh, {endStart, 0.0f, s * endZ}, {1, 0, 0}, {0, 0, -s}, kEndBoards, sponsor);
    }
    return mesh;
}

struct StandPlacement {
    const char* name;
    Vec3 front;  // the middle of the front wall's foot
    float yaw;   // turns the stand's back (+z) away from the pitch
    float length;
    std::uint32_t crowdSeed;
};
const std::array<StandPlacement, 4> kStandPlacements{{
    {"Stand Home End", {0.0f, kSurroundHeight, -kStandsHalfLength}, 180.0f, 2.0f * kStandsHalfWidth, 1},
    {"Stand Away End", {0.0f, kSurroundHeight, kStandsHalfLength}, 0.0f, 2.0f * kStandsHalfWidth, 2},
    {"Stand Right", {kStandsHalfWidth, kSurroundHeight, 0.0f}, 90.0f, 2.0f * kStandsHalfLength, 3},
    {"Stand Left", {-kStandsHalfWidth, kSurroundHeight, 0.0f}, 270.0f, 2.0f * kStandsHalfLength, 4},
}};

std::shared_ptr<engine::Mesh> MastMesh() {
    // The mast runs up into the middle of the head, which is deeper than the mast is thick.
    auto mast = shapes::Box("floodlight_mast", {kMastThickness, kFloodlightHeight, kMastThickness},
                            {0.0f, 0.5f * kFloodlightHeight, 0.0f});
    for (auto& c : mast->colors) c = kMast;
    return mast;
}

std::shared_ptr<engine::Mesh> LampHeadMesh() {
    auto head = shapes::Box("floodlight_head", kLampHeadSize);
    for (auto& c : head->colors) c = kMast;
    // Rows of lamps on the face the head looks along (+z), standing a little proud of it.
    const float cellX = (kLampHeadSize.x - 0.4f) / static_cast<float>(kLampColumns);
    const float cellY = (kLampHeadSize.y - 0.4f) / static_cast<float>(kLampRows);
    for (int row = 0; row < kLampRows; ++row) {
        for (int column = 0; column < kLampColumns; ++column) {
            const Vec3 corner{-0.5f * kLampHeadSize.x + 0.2f + (static_cast<float>(column) + 0.1f) * cellX,
                              -0.5f * kLampHeadSize.y + 0.2f + (static_cast<float>(row) + 0.1f) * cellY,
                              0.5f * kLampHeadSize.z + 0.02f};
            shapes::AddPanel(*head, corner, {0.8f * cellX, 0.0f, 0.0f}, {0.0f, 0.8f * cellY, 0.0f}, kLamps);
        }
    }
    return head;
}

// Every mesh of the stadium, made once a world and shared from its resources.
struct StadiumMeshes {
    std::shared_ptr<engine::Mesh> surround, grass, markings, boards, mast, lampHead;
    std::array<std::shared_ptr<engine::Mesh>, kStandPlacements.size()> stands;
};

StadiumMeshes Meshes(engine::Resources& resources) {
    StadiumMeshes m{shapes::SharedMesh(resources, "stadium_surround", SurroundMesh),
                    shapes::SharedMesh(resources, "stadium_grass", GrassMesh),
                    shapes::SharedMesh(resources, "stadium_markings", PitchMarkingsMesh),
                    shapes::SharedMesh(resources, "stadium_boards", BoardsMesh),
                    shapes::SharedMesh(resources, "floodlight_mast", MastMesh),
                    shapes::SharedMesh(resources, "floodlight_head", LampHeadMesh),
                    {}};
    for (std::size_t i = 0; i < kStandPlacements.size(); ++i) {
        const StandPlacement& p = kStandPlacements[i];
        m.stands[i] =
            shapes::SharedMesh(resources, p.name, [&p] { return StandMesh(p.name, p.length, p.crowdSeed); });
    }
    return m;
}

void BuildStands(engine::World& world, engine::GameObject& stadiumRoot, const StadiumMeshes& meshes) {
    engine::GameObject& stands = AddPart(world, stadiumRoot, "Stands", nullptr);
    for (std::size_t i = 0; i < kStandPlacements.size(); ++i) {
        const StandPlacement& p = kStandPlacements[i];
        engine::GameObject& stand = AddPart(world, stands, p.name, meshes.stands[i]);
        stand.transform().SetLocalPosition(p.front);
        stand.transform().SetLocalEulerAngles({0.0f, p.yaw, 0.0f});
    }
}

void BuildFloodlights(engine::World& world, engine::GameObject& stadiumRoot, const StadiumMeshes& meshes) {
    engine::GameObject& lights = AddPart(world, stadiumRoot, "Floodlights", nullptr);
    const std::array<std::pair<const char*, Vec3>, 4> corners{
        {{"Floodlight Home Left", {-1.0f, 0.0f, -1.0f}},
         {"Floodlight Home Right", {1.0f, 0.0f, -1.0f}},
         {"Floodlight Away Left", {-1.0f, 0.0f, 1.0f}},
         {"Floodlight Away Right", {1.0f, 0.0f, 1.0f}}}};
    for (const auto& [name, sign] : corners) {
        engine::GameObject& tower = AddPart(world, lights, name, meshes.mast);
        const Vec3 corner{kStandsHalfWidth + kFloodlightCornerOffset, 0.0f,
                          kStandsHalfLength + kFloodlightCornerOffset};
        tower.transform().SetLocalPosition(sign * corner + Vec3(0.0f, kSurroundHeight, 0.0f));
        engine::GameObject& lamp = AddPart(world, tower, "Lamp Head", meshes.lampHead);
        lamp.transform().SetLocalPosition({0.0f, kFloodlightHeight, 0.0f});
        // Turned to the centre spot but not tipped down, so the mast stays inside the head.
        const Vec3 toCentre = pitch::kCentreSpot - tower.transform().position();
        lamp.transform().SetForward({toCentre.x, 0.0f, toCentre.z});
    }
}

}  // namespace

}  // namespace content::stadium

namespace content {

void BuildStadium(engine::World& world) {
    const stadium::StadiumMeshes meshes = stadium::Meshes(world.resources());
    engine::GameObject& root = world.CreateObject("Stadium");
    stadium::AddPart(world, root, "Surround", meshes.surround);
    stadium::AddPart(world, root, "Pitch", meshes.grass);
    stadium::AddPart(world, root, "PitchMarkings", meshes.markings);
    stadium::AddPart(world, root, "AdBoards", meshes.boards);
    stadium::BuildStands(world, root, meshes);
    stadium::BuildFloodlights(world, root, meshes);
}

void PrepareStadiumMeshes(engine::Resources& resources) { stadium::Meshes(resources); }

}  // namespace content
