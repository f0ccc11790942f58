// touchline: play a match in a window, or simulate matches headless, or render a screenshot.
#include <cstdio>
#include <filesystem>
#include <variant>

#include "app/cli.hpp"
#include "app/option_checks.hpp"
#include "app/sim/monkey.hpp"
#include "app/windowed.hpp"
#include "engine/resources/asset_files.hpp"

namespace {

// Copies only the seed, limits and log path, because ParseSim refuses the other options with
// --monkey. The summary goes to stdout whether or not the run failed; a broken invariant adds its
// details on stderr and makes the exit code 1.
int RunMonkeyCommand(const touchline::app::SimCommand& cmd, const char* argv0) {
    touchline::sim::MonkeyOptions options;
    options.seed = cmd.options.seed;
    options.frameLimit = cmd.options.frameLimit;
    options.secondsLimit = cmd.secondsLimit;
    options.logPath = cmd.options.logPath;
    options.assetRoot = engine::FindAssetRoot(argv0).string();
    const touchline::sim::MonkeyResult result = touchline::sim::RunMonkey(options);
    std::fputs(touchline::sim::FormatMonkeySummary(options, result).c_str(), stdout);
    if (!result.failure) return 0;
    std::fprintf(stderr, "touchline sim --monkey: broken invariant at %s",
                 touchline::sim::FormatMonkeyFailure(options, *result.failure).c_str());
    return 1;
}

// Takes the command by value because it fills in the asset root before the run.
int RunSimCommand(touchline::app::SimCommand cmd, const char* argv0) {
    // Checked before anything is opened: writing the event log or the game's log over the store
    // would empty it before the store is even read.
    for (const std::string& out : {cmd.options.eventsPath, cmd.options.logPath}) {
        // An output that was not asked for is an empty path, which raises no problem.
        const std::string problem = touchline::app::StoreOutputProblem(out, cmd.options.dataDir);
        if (!problem.empty()) {
            std::fprintf(stderr, "touchline sim: %s\n", problem.c_str());
            return 1;
        }
    }
    // Comes after the loop above, since a monkey run can write a log too.
    if (cmd.monkey) return RunMonkeyCommand(cmd, argv0);
    cmd.options.assetRoot = engine::FindAssetRoot(argv0).string();
    const touchline::sim::SimResult result = touchline::sim::RunSim(cmd.options);
    if (!result.error.empty()) {
        std::fprintf(stderr, "touchline sim: %s\n", result.error.c_str());
        return 1;
    }
    std::fputs(touchline::sim::FormatSummary(cmd.options, result).c_str(), stdout);
    return 0;
}

}  // namespace

// Exit code 2 means the arguments were wrong and nothing was started; a simulation that fails
// returns 1.
int main(int argc, char** argv) {
    const touchline::app::ParseResult parsed = touchline::app::ParseCommandLine(argc, argv);
    if (!parsed.command) {
        std::fprintf(stderr, "touchline: %s\n(touchline --help lists the options)\n", parsed.error.c_str());
        return 2;
    }
    // The lambda is compiled once for each command type, and `if constexpr` keeps only the branch
    // that fits, so each call sees its own struct. The last else stands for PlayCommand: a new
    // type in the variant needs a branch before it.
    return std::visit(
        [&](auto&& cmd) -> int {
            using T = std::decay_t<decltype(cmd)>;
            if constexpr (std::is_same_v<T, touchline::app::HelpCommand>) {
                std::fputs(touchline::app::HelpText(), stdout);
                return 0;
            } else if constexpr (std::is_same_v<T, touchline::app::SimCommand>) {
                return RunSimCommand(cmd, argv[0]);
            } else if constexpr (std::is_same_v<T, touchline::app::ShotCommand>) {
                return touchline::app::RunShot(cmd, argv[0]);
            } else {
                return touchline::app::RunPlay(cmd, argv[0]);
            }
        },
        *parsed.command);
}
