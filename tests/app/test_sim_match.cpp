// Whole seeded matches through the real frame loop, read back from their event logs. A match
// is two and a half minutes of play, so not every one has every kind of restart, and which seeds
// have them moves with every change to play: the test plays seeds from 1 on until the matches
// between them have had each kind.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/app/sim_events.hpp"

namespace touchline::testing {
namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr double kHold = 2.0;             // every restart waits this long after the whistle
constexpr double kKickOffWait = 1.5;      // and a goal this much longer before the kick-off
constexpr double kLongestRestart = 10.0;  // from the whistle until play goes on
constexpr std::uint32_t kMostSeeds = 20;

// When the last event of the run was written.
double EndOfRun(const SimRun& run) {
    return run.events.empty() ? 0.0 : run.events.back().at("t").get<double>();
}

// What the matches played so far have had between them.
struct Seen {
    int goals = 0;
    int throwIns = 0;
    int corners = 0;
    int goalKicks = 0;
    int saves = 0;
    int tackles = 0;
    int passes = 0;
    int shots = 0;

    void Add(const sim::MatchStats& s) {
        goals += s.goalsHome + s.goalsAway;
        throwIns += s.throwIns;
        corners += s.corners;
        goalKicks += s.goalKicks;
        for (const sim::SideStats* side : {&s.home, &s.away}) {
            saves += side->saves;
            tackles += side->tackles;
            passes += side->passes;
            shots += side->shots;
        }
    }
    // The kinds not seen yet, in words; empty once every kind has been.
    std::string Missing() const {
        std::string out;
        const std::pair<const char*, int> kinds[] = {
            {"goals", goals}, {"throw-ins", throwIns}, {"corners", corners}, {"goal kicks", goalKicks},
            {"saves", saves}, {"tackles", tackles},    {"passes", passes},   {"shots", shots}};
        for (const auto& [name, count] : kinds) {
            if (count == 0) out += std::string(out.empty() ? "" : ", ") + name;
        }
        return out;
    }
};

// Checks every goal of one match before the final whistle; returns how many it checked.
int CheckGoalsAreHeldThenKickedOff(const SimRun& run) {
    // A goal after the final whistle still counts, but no kick-off follows it; nor does one for
    // a goal so late that the whistle comes while its kick-off is still being waited for.
    const auto halts = run.Named("halt");
    const double fullTime = halts.empty() ? 1e9 : halts.front().at("t").get<double>();
    int checked = 0;
    for (const auto& goal : run.Named("goal")) {
        const double t = goal.at("t").get<double>();
        if (t + kHold + kKickOffWait >= fullTime) continue;
        const auto* kickOff = run.NextState(t, "KICK_OFF", "GOAL");
        EXPECT_NE(kickOff, nullptr) << goal.dump();
        if (kickOff == nullptr) continue;
        const double waited = kickOff->at("t").get<double>() - t;
        EXPECT_GE(waited, kHold + kKickOffWait - 2 * kFrame) << goal.dump();
        EXPECT_LT(waited, kHold + kKickOffWait + 6.0) << goal.dump();
        const auto* play = run.NextState(kickOff->at("t").get<double>(), "PLAYING", "KICK_OFF");
        EXPECT_NE(play, nullptr) << goal.dump();
        if (play != nullptr) {
            EXPECT_LE(play->at("frame").get<int>() - kickOff->at("frame").get<int>(), 1);
        }
        ++checked;
    }
    return checked;
}

// Checks every ball that went out of one match: held two seconds, staged, then played on.
int CheckBallsOutAreHeldThenRestarted(const SimRun& run) {
    struct Restart {
        const char* out;
        const char* staged;  // the state after the hold; empty when it may be either (corner or goal kick)
    };
    // The full-time whistle halts a hold that is still running.
    const auto halts = run.Named("halt");
    const double fullTime = halts.empty() ? 1e9 : halts.front().at("t").get<double>();
    int checked = 0;
    for (const Restart r : {Restart{"SAQUE_BANDA", "SAQUE_BANDA_APUNTANDO"}, Restart{"CORNER", ""}}) {
        for (const auto& e : run.events) {
            if (e.at("event") != "state" || e.at("from") != "PLAYING" || e.at("to") != r.out) continue;
            const double t = e.at("t").get<double>();
            if (t + kHold >= fullTime) continue;
            const nlohmann::json* next = nullptr;
            for (const auto& later : run.events) {
                if (later.at("event") == "state" && later.at("t").get<double>() >= t &&
                    later.at("from") == r.out) {
                    next = &later;
                    break;
                }
            }
            EXPECT_NE(next, nullptr) << e.dump();
            if (next == nullptr) continue;
            if (*r.staged != '\0') {
                EXPECT_EQ(next->at("to"), r.staged) << e.dump();
            }
            // A goal may still interrupt the hold (a ball over the line and into the net).
            if (next->at("to") != "GOAL") {
                EXPECT_GE(next->at("t").get<double>() - t, kHold - 2 * kFrame) << e.dump();
            }
            // The whistle may come while the restart is being taken: the run then ends on the
            // result screen before play goes on.
            if (run.NextState(next->at("t").get<double>(), "PLAYING") == nullptr) {
                EXPECT_GT(next->at("t").get<double>() + kLongestRestart, EndOfRun(run)) << e.dump();
            }
            ++checked;
        }
    }
    return checked;
}

void CheckFullTimeHaltsThenShowsTheResult(const SimRun& run) {
    const auto halts = run.Named("halt");
    const auto clocks = run.Named("clock");
    const auto shown = run.Named("result_screen");
    const auto results = run.Named("result");
    ASSERT_FALSE(halts.empty());
    ASSERT_FALSE(clocks.empty());
    ASSERT_EQ(shown.size(), 1u);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(halts.front().at("from"), 0);
    EXPECT_EQ(clocks.back().at("seconds_left"), 0);
    EXPECT_GE(halts.front().at("frame").get<int>(), clocks.back().at("frame").get<int>());
    // Both goals add one a frame: 150 is reached about 75 frames after the whistle.
    EXPECT_NEAR(shown.front().at("frame").get<int>() - halts.front().at("frame").get<int>(), 75, 3);
    EXPECT_EQ(results.front().at("score")[0].get<int>(), run.result.stats.goalsHome);
    EXPECT_EQ(results.front().at("score")[1].get<int>(), run.result.stats.goalsAway);
    EXPECT_EQ(results.front().at("result_screen"), true);
}

void CheckTheCounts(const SimRun& run) {
    const sim::MatchStats& s = run.result.stats;
    EXPECT_TRUE(run.result.reachedResultScreen);
    EXPECT_LT(s.longestDeadBallSeconds, kLongestRestart) << s.longestDeadBallState;
    EXPECT_GT(s.home.passesReceived + s.away.passesReceived, 0);
    for (const sim::SideStats* side : {&s.home, &s.away}) {
        EXPECT_LE(side->passesReceived, side->passes);
        EXPECT_LE(side->shotsOnTarget, side->shots);
    }
}

// One test, so that each match is played once: CTest runs every test case in a process of its
// own, and matches shared by a suite would be played again for each case.
TEST(SeededMatches, EveryRestartIsHeldThenPlayedOnAndFullTimeShowsTheResult) {
    std::vector<SimRun> runs;
    Seen seen;
    for (std::uint32_t seed = 1; seed <= kMostSeeds && !seen.Missing().empty(); ++seed) {
        sim::SimOptions options;
        options.seed = seed;
        runs.push_back(RunWithEvents(options, "seed" + std::to_string(seed)));
        seen.Add(runs.back().result.stats);
    }
    ASSERT_EQ(seen.Missing(), "") << "never seen in seeds 1 to " << runs.size();

    int goals = 0;
    int ballsOut = 0;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        SCOPED_TRACE("seed " + std::to_string(i + 1));
        CheckTheCounts(runs[i]);
        CheckFullTimeHaltsThenShowsTheResult(runs[i]);
        const int kickedOff = CheckGoalsAreHeldThenKickedOff(runs[i]);
        // The opening kick-off and one after each goal, but perhaps none after one at the whistle.
        const sim::MatchStats& s = runs[i].result.stats;
        EXPECT_GE(s.kickOffs, 1 + kickedOff);
        EXPECT_LE(s.kickOffs, 1 + s.goalsHome + s.goalsAway);
        goals += kickedOff;
        ballsOut += CheckBallsOutAreHeldThenRestarted(runs[i]);
    }
    EXPECT_GT(goals, 0) << "goals checked";
    EXPECT_GT(ballsOut, 1) << "balls out checked";
}

TEST(SimSummary, SpeaksPlainly) {
    sim::SimOptions options;
    sim::SimResult r;
    r.stats.kickOffs = 1;
    r.stats.throwIns = 1;
    r.stats.corners = 2;
    r.stats.goalKicks = 1;
    r.stats.home.passes = 4;
    r.stats.home.passesReceived = 3;
    r.stats.home.shots = 2;
    r.stats.home.shotsOnTarget = 1;
    r.stats.away.saves = 1;
    r.stats.longestDeadBallSeconds = 4.25;
    r.stats.longestDeadBallState = sim::MatchStateInWords(InGameState::CORNER_APUNTANDO);
    const std::string text = sim::FormatSummary(options, r);
    for (const char* words : {"1 kick-off (the opening one too)", "1 throw-in,", "2 corners", "1 goal kick",
                              "home: 4 passes (3 reached a team-mate, 75%), 2 shots (1 on target)",
                              "away: 0 passes, 0 shots", "keeper 1 catch,", "4.2 s (corner, aiming)"}) {
        EXPECT_NE(text.find(words), std::string::npos) << words << "\n" << text;
    }
}

TEST(SimRuns, TheSameSeedPlaysTheSameMatch) {
    sim::SimOptions options;
    options.seed = 3;
    options.frameLimit = 1500;
    const SimRun a = RunWithEvents(options, "same_a");
    const SimRun b = RunWithEvents(options, "same_b");
    ASSERT_EQ(a.events.size(), b.events.size());
    for (std::size_t i = 0; i < a.events.size(); ++i) EXPECT_EQ(a.events[i], b.events[i]) << i;
}

TEST(SimRuns, AnUnwritableEventLogIsAnErrorNotACrash) {
    sim::SimOptions options;
    options.eventsPath = "/nonexistent-dir/events.jsonl";
    const sim::SimResult r = sim::RunSim(options);
    EXPECT_NE(r.error.find("/nonexistent-dir/events.jsonl"), std::string::npos);
    EXPECT_EQ(r.frames, 0u);
}

}  // namespace
}  // namespace touchline::testing
