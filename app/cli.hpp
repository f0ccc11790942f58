#pragma once
// The command line of the touchline executable.
#include <optional>
#include <string>
#include <variant>

#include "app/sim/sim_runner.hpp"
#include "engine/host/host_bridge.hpp"

namespace touchline::app {

struct PlayCommand {
    std::string dataDir;  // empty: the user's data directory
    sim::MatchSetup match;
    // Pictures a second at most, 30 or 60; unset: the saved setting.
    std::optional<int> fpsCap;
    // Master volume, 0 to 1; unset: the saved setting.
    std::optional<float> volume;
    bool matchLengthGiven = false;  // else the saved setting
    bool difficultyGiven = false;
    bool quick = false;                                    // straight into a match, without the menu
    int rewardGold = engine::DesktopReward::kDefaultGold;  // what the desktop's reward panel gives
    float renderScale = 1.0f;       // the 3D view's size over the window's (WindowOptions::renderScale)
    bool renderScaleGiven = false;  // else chosen from the frame time on a software renderer
};

struct SimCommand {
    sim::SimOptions options;
    bool monkey = false;        // --monkey: random input instead of a match's driver
    double secondsLimit = 0.0;  // --seconds: game time budget of a monkey run
};

struct ShotCommand {
    std::string dataDir;  // empty: a store in memory, never the player's
    int frames = 120;
    int width = 1280;
    int height = 720;
    std::string out = "touchline.png";
    std::uint32_t seed = 1;
};

struct HelpCommand {};

using Command = std::variant<PlayCommand, SimCommand, ShotCommand, HelpCommand>;

struct ParseResult {
    std::optional<Command> command;
    std::string error;  // set when the arguments are wrong
};

ParseResult ParseCommandLine(int argc, const char* const* argv);
const char* HelpText();

}  // namespace touchline::app
