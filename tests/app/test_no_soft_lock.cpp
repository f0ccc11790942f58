// Whole autopilot matches over many seeds: each one reaches the result screen, and the ball is
// never out of play for long.
#include <gtest/gtest.h>

#include <string>

#include "app/sim/sim_runner.hpp"

namespace touchline::testing {
namespace {

constexpr double kLongestDeadBall = 10.0;  // seconds

class NoSoftLock : public ::testing::TestWithParam<std::uint32_t> {};

TEST_P(NoSoftLock, MatchEndsOnTheResultScreenWithoutALongDeadBall) {
    sim::SimOptions options;
    options.seed = GetParam();
    // Vary the rest of the set-up with the seed, so the run covers every team and formation.
    options.formation = static_cast<int>(GetParam() % 8);
    options.home = static_cast<int>(GetParam() % 4);
    options.away = static_cast<int>((GetParam() / 4) % 4);
    options.difficulty = static_cast<float>(GetParam() % 3) * 0.5f;
    const sim::SimResult r = sim::RunSim(options);
    EXPECT_TRUE(r.reachedResultScreen) << sim::FormatSummary(options, r);
    EXPECT_LT(r.stats.longestDeadBallSeconds, kLongestDeadBall) << sim::FormatSummary(options, r);
}

INSTANTIATE_TEST_SUITE_P(Seeds, NoSoftLock, ::testing::Range<std::uint32_t>(1, 51),
                         [](const ::testing::TestParamInfo<std::uint32_t>& info) {
                             return "Seed" + std::to_string(info.param);
                         });

}  // namespace
}  // namespace touchline::testing
