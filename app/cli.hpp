#pragma once
// The command line of the touchline executable.
#include <optional>
#include <string>
#include <variant>

#include "app/sim/sim_runner.hpp"

namespace touchline::app {

struct PlayCommand {
    std::string dataDir;  // empty: the user's data directory
};

struct SimCommand {
    sim::SimOptions options;
    bool monkey = false;        // --monkey: random input instead of a match's driver
    double secondsLimit = 0.0;  // --seconds: game time budget of a monkey run
};

struct ShotCommand {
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
