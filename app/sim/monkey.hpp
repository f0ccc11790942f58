#pragma once
// `touchline sim --monkey`: the real game, headless, under the monkey's hands (monkey_hands.hpp)
// for a budget of frames or of game time, with every invariant (invariants.hpp) checked after
// every frame. The first broken one ends the run and names its frame; the same seed plays the
// same run again, so that frame can be replayed.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/sim/monkey_hands.hpp"
#include "engine/core/world.hpp"

namespace touchline::sim {

struct MonkeyOptions {
    std::uint32_t seed = 1;
    std::uint64_t frameLimit = 60ull * 60ull * 15ull;
    double secondsLimit = 0.0;  // game time; 0 for no limit but the frames
    std::string logPath;        // the game's own log; empty for none
    std::string assetRoot;      // the generated art; empty to look in the usual places
    // Called after every frame, before the checks: a test breaks the game through it on purpose.
    std::function<void(engine::World&, std::uint64_t frame)> afterFrame;
};

struct MonkeyFailure {
    std::uint64_t frame = 0;
    std::string what;
    std::vector<std::string> recentLog;  // the game's last log lines before it
};

struct MonkeyResult {
    std::uint64_t frames = 0;
    double gameSeconds = 0.0;
    double wallSeconds = 0.0;
    MonkeyTally tally;
    std::uint64_t matches = 0;        // match scenes started
    std::uint64_t goals = 0;          // either side's
    std::uint64_t resultScreens = 0;  // times the result or pause screen came up
    std::uint64_t quits = 0;          // times the game asked to close and the monkey went on
    std::int64_t finalGold = 0;
    std::optional<MonkeyFailure> failure;
};

MonkeyResult RunMonkey(const MonkeyOptions& options);
std::string FormatMonkeySummary(const MonkeyOptions& options, const MonkeyResult& result);
// "seed S, frame F: what", then the log lines before it.
std::string FormatMonkeyFailure(const MonkeyOptions& options, const MonkeyFailure& failure);

}  // namespace touchline::sim
