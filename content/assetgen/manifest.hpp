#pragma once
// Every picture and sound the game loads by path, with its size or length. The asset generator
// draws each entry at exactly this size, and the tests check the built files against the same
// list, so the two cannot drift apart. Paths with a '/' land in a sub-folder.
#include <array>
#include <string_view>

#include "game/common/pitch.hpp"

namespace assetgen {

enum class AssetKind { Texture, Audio };

struct AssetEntry {
    std::string_view path;
    AssetKind kind;
    int width = 0;  // pixels, textures only
    int height = 0;
    float seconds = 0.0f;  // length, sounds only
    int sampleRate = 0;    // samples a second, sounds only
    std::string_view shows;
    std::string_view usedBy;
};

// Sounds are 16-bit PCM, mono, each at the rate its content needs: the mixer converts them to
// the device's rate when it loads them, and every sample saved is a byte less to download.
inline constexpr int kVoiceRate = 22050;   // tones and clicks up to 11 kHz
inline constexpr int kMurmurRate = 16000;  // a far-off crowd: hardly anything above 8 kHz

constexpr AssetEntry Picture(std::string_view path, int width, int height, std::string_view shows,
                             std::string_view usedBy) {
    return {path, AssetKind::Texture, width, height, 0.0f, 0, shows, usedBy};
}

constexpr AssetEntry Sound(std::string_view path, float seconds, int sampleRate, std::string_view shows,
                           std::string_view usedBy) {
    return {path, AssetKind::Audio, 0, 0, seconds, sampleRate, shows, usedBy};
}

// The minimap is 2 pixels per metre over the pitch's minimap extent: z across, x down.
inline constexpr float kMapPixelsPerMetre = 2.0f;
inline constexpr int kMapWidth =
    int((touchline::pitch::kMinimapMaxZ - touchline::pitch::kMinimapMinZ) * kMapPixelsPerMetre);
inline constexpr int kMapHeight =
    int((touchline::pitch::kMinimapMaxX - touchline::pitch::kMinimapMinX) * kMapPixelsPerMetre);

inline constexpr std::array kAssets = {
    // Match HUD
    Picture("score", 576, 80, "dark rounded score bar with a gradient and a teal accent",
            "Sphere (score bar)"),
    Picture("pause", 64, 64, "two white bars in a dark circle", "InGameState_Script (pause icon)"),
    Picture("hud/bar_shot", 64, 10, "framed orange-to-yellow fill", "Player_Script barTexture (shot power)"),
    Picture("hud/bar_stamina", 64, 10, "framed green fill", "Player_Script barStaminaTexture (stamina)"),
    Picture("fx/ball_shadow", 64, 64, "soft dark round blob", "ball shadow object under the ball"),
    Picture("fx/selection_ring", 128, 128, "yellow ring with a pointer notch", "selection marker object"),
    Picture("hud/edge_arrow_left", 64, 64, "yellow arrow pointing left, dark rim", "SteeredPlayerMarker"),
    Picture("hud/edge_arrow_right", 64, 64, "yellow arrow pointing right, dark rim", "SteeredPlayerMarker"),
    Picture("hud/edge_arrow_up", 64, 64, "yellow arrow pointing up, dark rim", "SteeredPlayerMarker"),
    Picture("hud/edge_arrow_down", 64, 64, "yellow arrow pointing down, dark rim", "SteeredPlayerMarker"),
    // Minimap
    Picture("map", kMapWidth, kMapHeight, "top view of the pitch: striped grass, white lines, goals",
            "Camera_Script (minimap)"),
    Picture("self", 32, 32, "blue disc with a white rim", "Player_Script (minimap, home player)"),
    Picture("dian", 32, 32, "red disc with a white rim", "Player_Script (minimap, computer player)"),
    Picture("balls", 32, 32, "yellow disc with a white rim and dark core",
            "Player_Script (minimap, steered home player)"),
    // Result and dialog screens
    Picture("di", 256, 256, "translucent black with a darker vignette",
            "InGameState_Script result backdrop; Menu dimming and lock overlay"),
    Picture("baidi", 520, 300, "light rounded panel with a blue header band",
            "InGameState_Script result panel; Menu no-gold dialog"),
    Picture("cups", 128, 128, "gold cup with handles on a base", "InGameState_Script (result screen)"),
    Picture("blacks", 330, 140, "dark blue rounded button with a gradient",
            "InGameState_Script START/QUIT; Menu BACK/Get Golds"),
    // Match controls
    Picture("joystick_base", 128, 128, "translucent ring with a soft centre",
            "joystick rest ring; Menu info button backdrop"),
    Picture("controls/joystick_knob", 128, 128, "translucent white knob with a rim",
            "Joystick_Script texture"),
    Picture("controls/pass_button", 128, 128, "round blue button with a white arrow", "Pass_Script texture"),
    Picture("controls/shoot_button", 128, 128, "round red button with a ball in a target",
            "Shoot_Script texture"),
    // Menu
    Picture("bakl", 960, 540, "title screen: stadium night sky, pitch, TOUCHLINE and TAP TO START",
            "Menu (title screen)"),
    Picture("bg", 256, 144, "deep green to navy gradient", "Menu (loaded, not drawn)"),
    Picture("getball", 560, 440, "how-to-play card: MOVE, PASS, SHOOT, then tackles, set pieces, pause",
            "Menu (instructions)"),
    Picture("golden", 150, 44, "dark pill with a gold coin", "Menu (gold counter)"),
    Picture("vs", 96, 96, "VS lettering in a gold-rimmed disc", "Menu (match-up emblem)"),
    Picture("next", 48, 48, "right arrow in a white circle", "Menu (page arrow)"),
    Picture("font", 48, 48, "left arrow in a white circle", "Menu (page arrow)"),
    Picture("backs", 40, 40, "back arrow in a dark circle", "Menu (back icon)"),
    Picture("OPTIONS", 44, 44, "white gear in a dark circle", "Menu (options icon)"),
    Picture("lock", 64, 64, "gold padlock", "Menu (loaded, not drawn)"),
    Picture("p1", 320, 120, "translucent dark rounded panel with a thin light rim",
            "Menu (row and tile panel)"),
    Picture("red", 210, 140, "red-orange rounded frame, clear inside",
            "Menu (selection frame, home row and formations)"),
    Picture("freshd", 210, 140, "cyan rounded frame, clear inside", "Menu (selection frame, opponent row)"),
    Picture("menu/options_panel", 400, 300, "dark rounded panel with OPTIONS on a header band",
            "options panel image"),
    Picture("menu/focus_frame", 160, 100, "gold rounded frame with a soft glow, clear inside",
            "Menu (keyboard focus)"),
    Picture("menu/slider_track", 256, 24, "dark rounded track", "option and loading slider background"),
    Picture("menu/slider_fill", 256, 24, "teal rounded fill", "option and loading slider fill"),
    Picture("menu/slider_knob", 48, 48, "white knob with a teal rim", "option slider handle"),
    // Formation tiles: the pitch from above, home goal on the left, dots at the slots.
    Picture("ra", 110, 80, "formation 0: 4-4-2 flat", "Menu (formation page)"),
    Picture("rb", 110, 80, "formation 1: 4-4-2 diamond", "Menu (formation page)"),
    Picture("rc", 110, 80, "formation 2: 4-4-2 wide", "Menu (formation page)"),
    Picture("rd", 110, 80, "formation 3: 3-5-2", "Menu (formation page)"),
    Picture("re", 110, 80, "formation 4: 4-3-3", "Menu (formation page)"),
    Picture("rf", 110, 80, "formation 5: 4-3-3, wide man dropped back", "Menu (formation page)"),
    Picture("rg", 110, 80, "formation 6: 4-5-1", "Menu (formation page)"),
    Picture("rh", 110, 80, "formation 7: 4-5-1 wide", "Menu (formation page)"),
    // Flags, all one size: the match-up page takes its tile size from them.
    Picture("Aurstralia", 210, 140, "flag of Australia", "Menu (home row)"),
    Picture("Brizal", 210, 140, "flag of Brazil", "Menu (home row)"),
    Picture("Argentina", 210, 140, "flag of Argentina", "Menu (home row)"),
    Picture("England", 210, 140, "flag of England", "Menu (home row)"),
    Picture("Germany", 210, 140, "flag of Germany", "Menu (opponent row)"),
    Picture("France", 210, 140, "flag of France", "Menu (opponent row)"),
    Picture("Mexico", 210, 140, "flag of Mexico", "Menu (opponent row)"),
    Picture("Spain", 210, 140, "flag of Spain", "Menu (opponent row)"),
    Picture("Peru", 210, 140, "flag of Peru, greyed, SOON", "Menu (home row, second page)"),
    Picture("Poland", 210, 140, "flag of Poland, greyed, SOON", "Menu (home row, second page)"),
    Picture("Portugal", 210, 140, "flag of Portugal, greyed, SOON", "Menu (home row, second page)"),
    Picture("Sweden", 210, 140, "flag of Sweden, greyed, SOON", "Menu (home row, second page)"),
    Picture("Korea", 210, 140, "flag of South Korea, greyed, SOON", "Menu (opponent row, second page)"),
    Picture("Iceland", 210, 140, "flag of Iceland, greyed, SOON", "Menu (opponent row, second page)"),
    Picture("Russia", 210, 140, "flag of Russia, greyed, SOON", "Menu (opponent row, second page)"),
    Picture("Serbia", 210, 140, "flag of Serbia, greyed, SOON", "Menu (opponent row, second page)"),
    // Sounds
    Sound("Whistle_Long", 1.2f, kVoiceRate, "referee's long whistle, trilled",
          "Sphere and InGameState_Script (kick-off)"),
    Sound("Acclaim_GetGoal", 3.0f, kVoiceRate, "crowd swell with shouts", "Goal_Script (goal cheer)"),
    Sound("Crowd_Ambience", 8.0f, kMurmurRate, "low crowd murmur with far-off calls, loops seamlessly",
          "CrowdAmbience (under the match)"),
    Sound("Ball_Touch", 0.12f, kVoiceRate, "short low thump with a click", "Player_Script (ball touch)"),
    Sound("Button_Back", 0.03f, kVoiceRate, "crisp tick", "Menu (click)"),
};

}  // namespace assetgen
