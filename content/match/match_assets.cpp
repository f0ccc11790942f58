// What the match needs ready before it is built, so a background load can do the slow part on
// its worker: every picture and sound the match's components load by path, its font and kits,
// and the meshes and clips the builder shares between bodies.
#include "content/humanoid/clips.hpp"
#include "content/humanoid/rig.hpp"
#include "content/match/match_parts.hpp"
#include "content/match/match_scene.hpp"
#include "content/match/stadium.hpp"

namespace content {

namespace {

// Pictures: the HUD and result screen, the minimap and its markers, the players' bars, the
// on-screen controls, the arrows that point to the steered player when he is off screen.
constexpr const char* kTextures[] = {
    "score",
    "map",
    "self",
    "dian",
    "balls",
    "blacks",
    "di",
    "cups",
    "baidi",
    "pause",
    "hud/bar_shot",
    "hud/bar_stamina",
    "joystick_base",
    "controls/joystick_knob",
    "controls/pass_button",
    "controls/shoot_button",
    "hud/edge_arrow_left",
    "hud/edge_arrow_right",
    "hud/edge_arrow_up",
    "hud/edge_arrow_down",
};
constexpr const char* kSounds[] = {"Whistle_Long", "Ball_Touch", "Acclaim_GetGoal", "Crowd_Ambience"};

}  // namespace

engine::AssetList MatchAssets() {
    engine::AssetList assets;
    for (const char* path : kTextures) assets.File<engine::Texture>(path);
    for (const char* path : kSounds) assets.File<engine::AudioClip>(path);
    assets.File<engine::Font>(match::kMatchFont);
    assets.Made("kits", match::RegisterKits);
    assets.Made("rig meshes", humanoid::PrepareRigMeshes);
    for (const char* rig : {match::kHomeRig, match::kAwayRig, match::kKeeperRig}) {
        assets.Made(std::string("clips for ") + rig,
                    [rig](engine::Resources& r) { humanoid::SharedClips(r, rig); });
    }
    assets.Made("ball mesh", match::PrepareBallMesh);
    assets.Made("stadium meshes", PrepareStadiumMeshes);
    return assets;
}

}  // namespace content
