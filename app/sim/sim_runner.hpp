#pragma once
// Plays whole matches headless through the real frame loop, with a fixed frame time and a seeded
// random source, and reports what happened.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/sim/front_end_observer.hpp"
#include "app/sim/match_observer.hpp"
#include "engine/core/world.hpp"

namespace touchline::sim {

enum class Driver { Autopilot, Nobody };

// The match as the menu would set it up: the same for a simulated and a played match.
struct MatchSetup {
    float timerate = 0.0f;    // match-length setting, 0 to 1
    float difficulty = 0.0f;  // 0 to 1
    int formation = 0;        // 0 to 7
    int home = 0;             // 0 to 3
    int away = 0;             // 0 to 3

    // Writes the setup into the front end's process-wide state, which the match reads.
    void ApplyToMenu() const;
};

struct SimOptions : MatchSetup {
    std::uint32_t seed = 1;
    Driver driver = Driver::Autopilot;
    std::string eventsPath;  // JSON lines; empty for none
    std::uint64_t frameLimit = 60ull * 60ull * 15ull;
    std::string logPath;    // the game's own log; empty for none
    std::string assetRoot;  // the generated art; empty to look in the usual places
    std::string dataDir;    // the store file's folder; empty for a store in memory, never the player's
    // From the title screen through the menu to each match and back, `matches` times; the frame
    // limit then holds for each match.
    bool frontEnd = false;
    int matches = 1;
};

// A match played from the front end, with the sides the menu had chosen.
struct PlayedMatch {
    int home = 0;
    int away = 0;
    MatchStats stats;
};

struct SimResult {
    MatchStats stats;
    std::uint64_t frames = 0;
    double simulatedSeconds = 0.0;
    double wallSeconds = 0.0;
    bool reachedResultScreen = false;
    bool leftMatch = false;  // the game asked for the front end (back key or QUIT)
    std::string error;       // set when the run could not start or its event log could not be written
    // --front-end: each match in order, what the front end saw, and whether the run got back to
    // the formation page after the last match.
    std::vector<PlayedMatch> matches;
    FrontEndStats frontEnd;
    bool roundsDone = false;
};

SimResult RunSim(const SimOptions& options);
SimResult RunFrontEnd(const SimOptions& options);  // front_end_run.cpp
// Puts the autopilot in charge of the human side of the match scene now loaded.
void AddAutopilot(engine::World& world, std::uint32_t seed);
std::string FormatSummary(const SimOptions& options, const SimResult& result);
// The restarts, both sides' play and the possession of one match, a line each.
std::string FormatMatchStats(const MatchStats& stats);
// How many frames took how long, and how the run ended.
std::string FormatRunLine(const SimResult& result, const char* ending);
std::string FormatFrontEndSummary(const SimOptions& options, const SimResult& result);  // front_end_run.cpp

}  // namespace touchline::sim
