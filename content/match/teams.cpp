// Ten outfield players a side. The home players are named with the digit of their formation slot
// (they move to it themselves when they start); the opponents stand in a mirrored 4-4-2.
#include <array>
#include <string>

#include "content/match/match_parts.hpp"
#include "content/match/tuning.hpp"
#include "engine/audio/audio.hpp"
#include "game/common/tags.hpp"
#include "game/frontend/menu.hpp"
#include "game/players/formation_table.hpp"
#include "game/players/player_script.hpp"
#include "game/presentation/changmetre.hpp"

namespace content::match {

namespace {

namespace tags = touchline::tags;
using engine::Vec3;
using touchline::TypePlayer;

struct Spot {
    float x;
    float z;
    TypePlayer::Value type;
    const char* name;
};

// The opponents' 4-4-2, mirrored onto the +z half and staggered so that no one stands on a home
// player's slot at the start.
constexpr std::array<Spot, 10> kOpponents = {{
    {-24.0f, 38.0f, TypePlayer::DEFENDER, "Rival Left Back"},
    {-8.0f, 40.0f, TypePlayer::DEFENDER, "Rival Centre Back L"},
    {8.0f, 40.0f, TypePlayer::DEFENDER, "Rival Centre Back R"},
    {24.0f, 38.0f, TypePlayer::DEFENDER, "Rival Right Back"},
    {-20.0f, 8.0f, TypePlayer::MIDDLER, "Rival Left Wing"},
    {-5.0f, 10.0f, TypePlayer::MIDDLER, "Rival Playmaker"},
    {5.0f, 14.0f, TypePlayer::MIDDLER, "Rival Holder"},
    {20.0f, 8.0f, TypePlayer::MIDDLER, "Rival Right Wing"},
    {-7.0f, -28.0f, TypePlayer::ATTACKER, "Rival Striker L"},
    {7.0f, -28.0f, TypePlayer::ATTACKER, "Rival Striker R"},
}};

// The role a home slot plays, from where the slot lies.
TypePlayer::Value RoleOfSlot(const Vec3& slot) {
    if (slot.z <= -30.0f) return TypePlayer::DEFENDER;
    if (slot.z >= 30.0f) return TypePlayer::ATTACKER;
    return TypePlayer::MIDDLER;
}

void BuildPlayer(engine::World& world, const MatchCore& core, const std::string& name, const char* tag,
                 Vec3 position, TypePlayer::Value type) {
    const bool home = std::string(tag) == tags::kHomePlayer;
    engine::GameObject& o = world.CreateObject(name);
    o.SetTag(tag);
    o.transform().SetPosition(position);
    o.transform().LookAt({0.0f, position.y, home ? position.z + 1.0f : position.z - 1.0f});
    // The kit object's name picks the side's kit.
    const Body body = AddBody(world, o, home ? kHomeRig : kAwayRig);
    // A side index with no kit of its own (none the menu offers) wears the first side's.
    body.rig.root->AddComponent<touchline::Changmetre>().materiala =
        world.resources().Load<engine::Material>(touchline::Changmetre::KitPath(home, 0));

    auto& p = o.AddComponent<touchline::Player_Script>();
    p.Name = name;
    p.type = type;
    p.sphere = core.ball;
    p.inGame = core.referee;
    p.goalPosition = core.homeGoal;
    p.headTransform = body.rig.head;
    p.hand_bone = body.rig.rightHand;
    p.balltouch = &o.AddComponent<engine::AudioSource>();
    p.barTexture = world.resources().Load<engine::Texture>("hud/bar_shot");
    p.barStaminaTexture = world.resources().Load<engine::Texture>("hud/bar_stamina");
}

}  // namespace

void BuildTeams(engine::World& world, const MatchCore& core) {
    const touchline::FormationTable slots = touchline::MakeFormationTable();
    const int formation =
        touchline::Menu::positon >= 0 && touchline::Menu::positon < touchline::kFormationCount
            ? touchline::Menu::positon
            : 0;
    for (int digit = 0; digit < touchline::kFormationSlots; ++digit) {
        const Vec3& slot = slots[formation][digit];
        BuildPlayer(world, core, "Home " + std::to_string(digit), tags::kHomePlayer,
                    {slot.x, pitch::kPitchHeight, slot.z}, RoleOfSlot(slot));
    }
    for (const Spot& s : kOpponents) {
        BuildPlayer(world, core, s.name, tags::kAwayPlayer, {s.x, pitch::kPitchHeight, s.z}, s.type);
    }
}

}  // namespace content::match
