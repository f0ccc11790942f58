// A whole seeded match through the real frame loop, read back from its event log.
#include <gtest/gtest.h>

#include "tests/app/sim_events.hpp"

namespace touchline::testing {
namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr double kHold = 2.0;         // every restart waits this long after the whistle
constexpr double kKickOffWait = 1.5;  // and a goal this much longer before the kick-off

class SeededMatch : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        sim::SimOptions options;
        options.seed = 1;
        run_ = new SimRun(RunWithEvents(options, "seed1"));
    }
    static void TearDownTestSuite() {
        delete run_;
        run_ = nullptr;
    }
    static SimRun* run_;
};
SimRun* SeededMatch::run_ = nullptr;

TEST_F(SeededMatch, PlaysToTheResultScreenWithEveryKindOfRestart) {
    const sim::MatchStats& s = run_->result.stats;
    EXPECT_TRUE(run_->result.reachedResultScreen);
    EXPECT_GT(s.goalsHome + s.goalsAway, 0);
    EXPECT_GT(s.throwIns, 0);
    EXPECT_GT(s.corners, 0);
    EXPECT_GT(s.goalKicks, 0);
    EXPECT_GT(s.saves, 0);
    EXPECT_GT(s.tackles, 0);
    EXPECT_GT(s.passes, 0);
    EXPECT_GT(s.shots, 0);
    EXPECT_LT(s.longestDeadBallSeconds, 10.0) << s.longestDeadBallState;
}

TEST_F(SeededMatch, EveryGoalIsHeldThenKickedOff) {
    const auto goals = run_->Named("goal");
    ASSERT_FALSE(goals.empty());
    // A goal after the final whistle still counts, but no kick-off follows it.
    const auto halts = run_->Named("halt");
    const double fullTime = halts.empty() ? 1e9 : halts.front().at("t").get<double>();
    for (const auto& goal : goals) {
        const double t = goal.at("t").get<double>();
        if (t >= fullTime) continue;
        const auto* kickOff = run_->NextState(t, "KICK_OFF", "GOAL");
        ASSERT_NE(kickOff, nullptr) << goal.dump();
        const double waited = kickOff->at("t").get<double>() - t;
        EXPECT_GE(waited, kHold + kKickOffWait - 2 * kFrame) << goal.dump();
        EXPECT_LT(waited, kHold + kKickOffWait + 6.0) << goal.dump();
        const auto* play = run_->NextState(kickOff->at("t").get<double>(), "PLAYING", "KICK_OFF");
        ASSERT_NE(play, nullptr);
        EXPECT_LE(play->at("frame").get<int>() - kickOff->at("frame").get<int>(), 1);
    }
}

// A ball over a line holds play for two seconds, then the set piece is staged and play goes on.
TEST_F(SeededMatch, EveryBallOutIsHeldThenRestartedThenPlayedOn) {
    struct Restart {
        const char* out;
        const char* staged;  // the state after the hold (a corner may turn into a goal kick)
    };
    int checked = 0;
    for (const Restart r : {Restart{"SAQUE_BANDA", "SAQUE_BANDA_APUNTANDO"}, Restart{"CORNER", ""}}) {
        for (const auto& e : run_->events) {
            if (e.at("event") != "state" || e.at("from") != "PLAYING" || e.at("to") != r.out) continue;
            const double t = e.at("t").get<double>();
            const nlohmann::json* next = nullptr;
            for (const auto& later : run_->events) {
                if (later.at("event") == "state" && later.at("t").get<double>() >= t && later.at("from") == r.out) {
                    next = &later;
                    break;
                }
            }
            ASSERT_NE(next, nullptr) << e.dump();
            if (*r.staged != '\0') {
                EXPECT_EQ(next->at("to"), r.staged);
            }
            if (next->at("to") != "GOAL") {
                EXPECT_GE(next->at("t").get<double>() - t, kHold - 2 * kFrame) << e.dump();
            }
            EXPECT_NE(run_->NextState(next->at("t").get<double>(), "PLAYING"), nullptr) << e.dump();
            ++checked;
        }
    }
    EXPECT_GT(checked, 1);
}

TEST_F(SeededMatch, FullTimeHaltsThenShowsTheResult) {
    const auto halts = run_->Named("halt");
    ASSERT_FALSE(halts.empty());
    EXPECT_EQ(halts.front().at("from"), 0);
    const auto clocks = run_->Named("clock");
    ASSERT_FALSE(clocks.empty());
    EXPECT_EQ(clocks.back().at("seconds_left"), 0);
    EXPECT_GE(halts.front().at("frame").get<int>(), clocks.back().at("frame").get<int>());
    const auto shown = run_->Named("result_screen");
    ASSERT_EQ(shown.size(), 1u);
    // Both goals add one a frame: 150 is reached about 75 frames after the whistle.
    const int frames = shown.front().at("frame").get<int>() - halts.front().at("frame").get<int>();
    EXPECT_NEAR(frames, 75, 3);
    const auto results = run_->Named("result");
    ASSERT_EQ(results.size(), 1u);
    const auto& score = results.front().at("score");
    EXPECT_EQ(score[0].get<int>(), run_->result.stats.goalsHome);
    EXPECT_EQ(results.front().at("result_screen"), true);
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
