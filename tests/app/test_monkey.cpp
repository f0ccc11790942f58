// The monkey: short seeded runs over the real game keep every invariant, a run replays from its
// seed, a broken invariant stops it at its frame, and its hands reach every kind of input.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/cli.hpp"
#include "app/sim/monkey.hpp"
#include "engine/gui/gui.hpp"
#include "engine/input/input.hpp"
#include "engine/log/log.hpp"
#include "engine/scene/scene_manager.hpp"
#include "game/match/goal_script.hpp"
#include "game/match/in_game_state_script.hpp"
#include "game/process_statics.hpp"

namespace touchline::testing {
namespace {

constexpr std::uint64_t kShortRun = 1000;  // frames: a few seconds in the sanitizer build

sim::MonkeyOptions Options(std::uint32_t seed, std::uint64_t frames) {
    sim::MonkeyOptions o;
    o.seed = seed;
    o.frameLimit = frames;
    return o;
}

class MonkeySeed : public ::testing::TestWithParam<std::uint32_t> {};

TEST_P(MonkeySeed, AShortRunKeepsEveryInvariant) {
    const sim::MonkeyOptions options = Options(GetParam(), kShortRun);
    const sim::MonkeyResult r = sim::RunMonkey(options);
    ASSERT_FALSE(r.failure) << sim::FormatMonkeyFailure(options, *r.failure);
    EXPECT_EQ(r.frames, kShortRun);
    EXPECT_GE(r.matches, 1u);
    // A stretch may be a calm one (no touches, no keys): the hands did something all the same.
    const sim::MonkeyTally& t = r.tally;
    EXPECT_GT(t.touches + t.keys + t.axisMoves + t.resizes + t.malformed + t.rewards, 0u)
        << sim::FormatMonkeySummary(options, r);
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeySeed, ::testing::Values(1u, 2u, 3u),
                         [](const ::testing::TestParamInfo<std::uint32_t>& info) {
                             return "Seed" + std::to_string(info.param);
                         });

// What a run did, as one comparable line.
std::string Fingerprint(const sim::MonkeyResult& r) {
    const sim::MonkeyTally& t = r.tally;
    return std::to_string(r.gameSeconds) + " s, " + std::to_string(r.matches) + " matches, gold " +
           std::to_string(r.finalGold) + ", " + std::to_string(t.touches) + " touches, " +
           std::to_string(t.keys) + " keys, " + std::to_string(t.resizes) + " sizes, " +
           std::to_string(t.rewards) + " rewards";
}

// The seed and frame a failure prints are only worth something if they replay it.
TEST(Monkey, TheSameSeedPlaysTheSameRun) {
    const std::string first = Fingerprint(sim::RunMonkey(Options(11, 600)));
    EXPECT_EQ(Fingerprint(sim::RunMonkey(Options(11, 600))), first);
    EXPECT_NE(Fingerprint(sim::RunMonkey(Options(12, 600))), first);
}

struct SabotageCase {
    const char* name;
    std::uint64_t atFrame;
    void (*breakIt)();
    const char* reported;
};

class MonkeySabotage : public ::testing::TestWithParam<SabotageCase> {};

// The game broken on purpose at one frame: the run ends there and says so, with seed and frame.
TEST_P(MonkeySabotage, StopsAtTheFirstBrokenInvariantAndNamesItsFrame) {
    const SabotageCase& c = GetParam();
    sim::MonkeyOptions options = Options(9, 400);
    options.afterFrame = [&c](engine::World&, std::uint64_t frame) {
        if (frame == c.atFrame) c.breakIt();
    };
    const sim::MonkeyResult r = sim::RunMonkey(options);
    ASSERT_TRUE(r.failure);
    EXPECT_EQ(r.failure->frame, c.atFrame);
    EXPECT_EQ(r.frames, c.atFrame);
    const std::string report = sim::FormatMonkeyFailure(options, *r.failure);
    EXPECT_EQ(report.rfind("seed 9, frame " + std::to_string(c.atFrame) + ": ", 0), 0u) << report;
    EXPECT_NE(report.find(c.reported), std::string::npos) << report;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MonkeySabotage,
    ::testing::Values(SabotageCase{"HaltCounter", 40, [] { Goal_Script::statefalg = 5000; }, "statefalg"},
                      SabotageCase{"GoldLost", 25, [] { InGameState_Script::golden -= 1; }, "gold dropped"}),
    [](const ::testing::TestParamInfo<SabotageCase>& info) { return std::string(info.param.name); });

// The report quotes the game's last log lines; text the host sent may be in them, so escapes are
// shown, not sent to the terminal, and a long line is cut.
TEST(Monkey, TheReportShowsTheGamesLogLinesSafely) {
    sim::MonkeyOptions options = Options(9, 100);
    options.afterFrame = [](engine::World& world, std::uint64_t frame) {
        if (frame != 20) return;
        world.log().Error("host: advert failed\x1b[31m\n" + std::string(1000, 'e'));
        Goal_Script::statefalg = -5;
    };
    const sim::MonkeyResult r = sim::RunMonkey(options);
    ASSERT_TRUE(r.failure);
    const std::string report = sim::FormatMonkeyFailure(options, *r.failure);
    EXPECT_NE(report.find("host: advert failed\\x1b[31m\\neee"), std::string::npos) << report;
    std::size_t longest = 0;
    for (std::size_t at = 0, next = 0; at < report.size(); at = next + 1) {
        next = report.find('\n', at);
        if (next == std::string::npos) next = report.size();
        longest = std::max(longest, next - at);
    }
    EXPECT_LT(longest, 260u) << report;
}

// The game asking to close (the front end's quit) does not end the run: a new match starts.
TEST(Monkey, AnswersARequestToCloseWithANewMatch) {
    sim::MonkeyOptions options = Options(6, 120);
    options.afterFrame = [](engine::World& world, std::uint64_t frame) {
        if (frame == 30) world.RequestQuit();
    };
    const sim::MonkeyResult r = sim::RunMonkey(options);
    ASSERT_FALSE(r.failure) << sim::FormatMonkeyFailure(options, *r.failure);
    EXPECT_EQ(r.frames, 120u);
    EXPECT_EQ(r.quits, 1u);
    EXPECT_EQ(r.matches, 2u);
}

// Draws one button, so that the hands have something to aim at.
class OneButton : public engine::Component {
public:
    void OnGUI() override { world().gui().Button({100.0f, 100.0f, 200.0f, 80.0f}, "PRESS"); }
};

// What the world saw of the hands' input over many frames.
struct Seen {
    int mostFingers = 0;
    bool backKey = false;
    bool zeroFrame = false;
    bool jitteredFrame = false;
    bool stall = false;
    bool emptyWindow = false;
    int buttonTouches = 0;
};

// Over a light scene (one button, two empty scenes) the hands get through every kind of input
// quickly; each kind is seen by the world, not only counted by the hands.
TEST(MonkeyHands, ReachEveryKindOfInput) {
    ResetProcessStatics();
    engine::World world;
    for (const int scene : {0, 1}) {
        world.scenes().Register(scene,
                                [](engine::World& w) { w.CreateObject("Button").AddComponent<OneButton>(); });
    }
    world.scenes().LoadScene(1);
    world.Frame(0.0f);
    sim::MonkeyHands hands(5);
    Seen seen;
    for (int i = 0; i < 60000; ++i) {
        const sim::MonkeyFrame frame = hands.Prepare(world);
        ASSERT_GE(frame.dt, 0.0f);
        ASSERT_LE(frame.dt, 120.0f);
        seen.zeroFrame = seen.zeroFrame || frame.dt == 0.0f;
        seen.stall = seen.stall || frame.dt > 0.1f;
        seen.jitteredFrame =
            seen.jitteredFrame || (frame.dt > 0.0f && frame.dt < 0.1f && frame.dt != 1.0f / 60.0f);
        world.Frame(frame.dt);
        const engine::Input& input = world.input();
        seen.mostFingers = std::max(seen.mostFingers, input.touchCount());
        seen.backKey = seen.backKey || input.GetKeyDown(engine::KeyCode::Escape);
        seen.emptyWindow = seen.emptyWindow || world.screen().width == 0 || world.screen().height == 0;
        for (const engine::Touch& t : input.touches()) {
            const engine::Vec2 p = engine::FlipY(t.position, static_cast<float>(world.screen().height));
            if (t.phase == engine::TouchPhase::Began && engine::ScreenRect{100, 100, 200, 80}.Contains(p)) {
                ++seen.buttonTouches;
            }
        }
        if (world.quitRequested()) world.CancelQuit();
    }
    const sim::MonkeyTally& t = hands.tally();
    EXPECT_GE(seen.mostFingers, 3);
    EXPECT_TRUE(seen.backKey);
    EXPECT_TRUE(seen.zeroFrame);
    EXPECT_TRUE(seen.jitteredFrame);
    EXPECT_TRUE(seen.stall);
    EXPECT_TRUE(seen.emptyWindow);
    // A button this size would catch only a few of the touches thrown anywhere on the screen.
    EXPECT_GT(seen.buttonTouches, static_cast<int>(t.touches / 10));
    EXPECT_GT(t.drags, 0u);
    EXPECT_GT(t.axisMoves, 0u);
    EXPECT_GT(t.focusLosses, 0u);
    EXPECT_GT(t.rewards, 0u);
    EXPECT_GT(t.malformed, 0u);
    EXPECT_GT(t.sceneLoads, 0u);
    EXPECT_GT(world.log().errorCount(), 0u) << "malformed messages find no receiver and say so";
}

struct CommandCase {
    std::vector<const char*> args;
    bool ok;
};

class MonkeyCommandLine : public ::testing::TestWithParam<CommandCase> {};

TEST_P(MonkeyCommandLine, TakesOnlyWhatAMonkeyRunUses) {
    std::vector<const char*> argv{"touchline", "sim"};
    argv.insert(argv.end(), GetParam().args.begin(), GetParam().args.end());
    const app::ParseResult parsed = app::ParseCommandLine(static_cast<int>(argv.size()), argv.data());
    EXPECT_EQ(parsed.command.has_value(), GetParam().ok) << parsed.error;
    if (!parsed.command) return;
    const auto& sim = std::get<app::SimCommand>(*parsed.command);
    EXPECT_TRUE(sim.monkey);
}

INSTANTIATE_TEST_SUITE_P(Cases, MonkeyCommandLine,
                         ::testing::Values(CommandCase{{"--monkey"}, true},
                                           CommandCase{{"--monkey", "--seed", "4", "--frames", "100",
                                                        "--seconds", "60", "--log", "x"},
                                                       true},
                                           CommandCase{{"--seconds", "60"}, false},
                                           CommandCase{{"--monkey", "--seconds", "nan"}, false},
                                           CommandCase{{"--monkey", "--seconds", "0"}, false},
                                           CommandCase{{"--monkey", "--events", "e.jsonl"}, false},
                                           CommandCase{{"--monkey", "--home", "2"}, false}));

}  // namespace
}  // namespace touchline::testing
