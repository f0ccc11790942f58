// Whole seeded matches through the real frame loop, read back from their event logs. A match
// is two and a half minutes of play, so not every one has every kind of restart; the few seeds
// here do between them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/app/sim_events.hpp"

namespace touchline::testing {
namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr double kHold = 2.0;         // every restart waits this long after the whistle
constexpr double kKickOffWait = 1.5;  // and a goal this much longer before the kick-off

class SeededMatch : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        runs_ = new std::vector<SimRun>;
        // Seeds that between them have every kind of restart (corners are the rarest).
        for (const std::uint32_t seed : {1u, 2u, 6u}) {
            sim::SimOptions options;
            options.seed = seed;
            runs_->push_back(RunWithEvents(options, "seed" + std::to_string(seed)));
        }
    }
    static void TearDownTestSuite() {
        delete runs_;
        runs_ = nullptr;
    }
    static std::vector<SimRun>* runs_;
};
std::vector<SimRun>* SeededMatch::runs_ = nullptr;

TEST_F(SeededMatch, PlayToTheResultScreenWithEveryKindOfRestartBetweenThem) {
    sim::MatchStats total;
    int saves = 0;
    int tackles = 0;
    int passes = 0;
    int shots = 0;
    for (const SimRun& run : *runs_) {
        const sim::MatchStats& s = run.result.stats;
        EXPECT_TRUE(run.result.reachedResultScreen);
        EXPECT_LT(s.longestDeadBallSeconds, 10.0) << s.longestDeadBallState;
        total.goalsHome += s.goalsHome + s.goalsAway;
        total.throwIns += s.throwIns;
        total.corners += s.corners;
        total.goalKicks += s.goalKicks;
        for (const sim::SideStats* side : {&s.home, &s.away}) {
            saves += side->saves;
            tackles += side->tackles;
            passes += side->passes;
            shots += side->shots;
        }
    }
    EXPECT_GT(total.goalsHome, 0) << "goals";
    EXPECT_GT(total.throwIns, 0);
    EXPECT_GT(total.corners, 0);
    EXPECT_GT(total.goalKicks, 0);
    EXPECT_GT(saves, 0);
    EXPECT_GT(tackles, 0);
    EXPECT_GT(passes, 0);
    EXPECT_GT(shots, 0);
}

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
            EXPECT_NE(run.NextState(next->at("t").get<double>(), "PLAYING"), nullptr) << e.dump();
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

TEST_F(SeededMatch, EveryGoalIsHeldThenKickedOff) {
    int checked = 0;
    for (const SimRun& run : *runs_) checked += CheckGoalsAreHeldThenKickedOff(run);
    EXPECT_GT(checked, 0);
}

TEST_F(SeededMatch, EveryBallOutIsHeldThenRestartedThenPlayedOn) {
    int checked = 0;
    for (const SimRun& run : *runs_) checked += CheckBallsOutAreHeldThenRestarted(run);
    EXPECT_GT(checked, 1);
}

TEST_F(SeededMatch, FullTimeHaltsThenShowsTheResult) {
    for (const SimRun& run : *runs_) CheckFullTimeHaltsThenShowsTheResult(run);
}

TEST_F(SeededMatch, CountsTheOpeningKickOffAndPassesAndShotsThatArrive) {
    for (const SimRun& run : *runs_) {
        const sim::MatchStats& s = run.result.stats;
        // The opening one, and one after every goal.
        EXPECT_EQ(s.kickOffs, 1 + s.goalsHome + s.goalsAway);
        EXPECT_GT(s.home.passesReceived + s.away.passesReceived, 0);
        for (const sim::SideStats* side : {&s.home, &s.away}) {
            EXPECT_LE(side->passesReceived, side->passes);
            EXPECT_LE(side->shotsOnTarget, side->shots);
        }
    }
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
