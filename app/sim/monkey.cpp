#include "app/sim/monkey.hpp"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <sstream>

#include "app/sim/invariants.hpp"
#include "app/sim/monkey_scenes.hpp"
#include "content/scenes.hpp"
#include "engine/log/log.hpp"
#include "engine/resources/asset_files.hpp"
#include "engine/scene/scene_manager.hpp"
#include "game/match/in_game_state_script.hpp"
#include "game/process_statics.hpp"

namespace touchline::sim {

namespace {

constexpr std::size_t kLogLinesKept = 12;

// Watches for what the driver has to answer: a new match to take over, a request to close.
class MonkeyDriver {
public:
    MonkeyDriver(const MonkeyOptions& options, MonkeyResult& result) : options_(options), result_(result) {}

    void AfterFrame(engine::World& world, MonkeyHands& hands) {
        if (world.quitRequested()) {
            // Scene 0 closes the game for now (and the menu's quit will): play on with a new match.
            world.CancelQuit();
            ++result_.quits;
            ChooseMatchSettings(hands);
            world.scenes().LoadScene(kMatchSceneIndex);
        }
        InGameState_Script* match = ActiveMatch(world);
        if (match != nullptr && match != match_.get()) {
            match_ = match;
            ++result_.matches;
            scoreHome_ = scoreAway_ = 0;
            TakeOverMatch(world, hands, options_.seed);
        }
        if (match != nullptr) {
            // START on the result screen sets the score back to 0; only rises are goals.
            result_.goals += static_cast<std::uint64_t>(std::max(0, match->score_local - scoreHome_) +
                                                        std::max(0, match->score_visiting - scoreAway_));
            scoreHome_ = match->score_local;
            scoreAway_ = match->score_visiting;
        }
        const bool resultUp = ResultScreenUp();
        if (resultUp && !resultUp_) ++result_.resultScreens;
        resultUp_ = resultUp;
    }

private:
    const MonkeyOptions& options_;
    MonkeyResult& result_;
    engine::Ref<InGameState_Script> match_;
    int scoreHome_ = 0;
    int scoreAway_ = 0;
    bool resultUp_ = false;
};

// A log line fit for a terminal: the host's text in it may hold escapes and run to pages.
std::string Printable(const std::string& line) {
    constexpr std::size_t kLongest = 200;
    std::string out;
    for (const char c : line.substr(0, kLongest)) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7f) {
            static const char kHex[] = "0123456789abcdef";
            out += "\\x";
            out += kHex[u >> 4];
            out += kHex[u & 15];
        } else {
            out += c;
        }
    }
    if (line.size() > kLongest) out += "...";
    return out;
}

bool OverBudget(const MonkeyOptions& options, const MonkeyResult& result) {
    if (result.frames >= options.frameLimit) return true;
    return options.secondsLimit > 0.0 && result.gameSeconds >= options.secondsLimit;
}

}  // namespace

MonkeyResult RunMonkey(const MonkeyOptions& options) {
    MonkeyResult result;
    ResetProcessStatics();
    engine::World world;
    world.random().Seed(options.seed);
    world.log().KeepRecent(kLogLinesKept);
    if (!options.logPath.empty()) world.log().Open(options.logPath, false);
    engine::InstallAssetLoaders(world.resources(), options.assetRoot.empty()
                                                       ? engine::FindAssetRoot(nullptr)
                                                       : std::filesystem::path(options.assetRoot));
    content::RegisterScenes(world);

    MonkeyHands hands(options.seed);
    MonkeyDriver driver(options, result);
    InvariantChecker checker;
    ChooseMatchSettings(hands);
    world.scenes().LoadScene(kMatchSceneIndex);
    MonkeyFrame frame;  // the first frame only applies the load
    const auto started = std::chrono::steady_clock::now();
    while (!OverBudget(options, result)) {
        checker.BeforeFrame(world, frame.negativeRewards);
        world.Frame(frame.dt);
        ++result.frames;
        result.gameSeconds = world.time().time;
        if (options.afterFrame) options.afterFrame(world, result.frames);
        if (Broken broken = checker.AfterFrame(world)) {
            MonkeyFailure failure{result.frames, *broken, {}};
            for (const engine::Log::Line& line : world.log().recent()) failure.recentLog.push_back(line.text);
            result.failure = std::move(failure);
            break;
        }
        driver.AfterFrame(world, hands);
        frame = hands.Prepare(world);
    }
    result.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    result.tally = hands.tally();
    result.finalGold = InGameState_Script::golden;
    world.log().Flush();
    return result;
}

std::string FormatMonkeySummary(const MonkeyOptions& options, const MonkeyResult& r) {
    const MonkeyTally& t = r.tally;
    std::ostringstream out;
    out << "monkey seed " << options.seed << ": " << (r.failure ? "BROKEN" : "every invariant held") << "\n";
    out << r.frames << " frames, " << r.gameSeconds << " s of game time in " << r.wallSeconds << " s wall\n";
    out << r.matches << " matches, " << r.goals << " goals, " << r.resultScreens
        << " result or pause screens, " << r.quits << " closes answered with a new match, " << t.sceneLoads
        << " scene loads asked for\n";
    out << t.touches << " touches (" << t.controlTouches << " on drawn controls, " << t.drags << " drags), "
        << t.keys << " key presses (" << t.backKeys << " back), " << t.axisMoves << " stick moves, "
        << t.focusLosses << " focus losses\n";
    out << t.resizes << " window sizes (" << t.emptyWindows << " empty), " << t.stalls << " stalls\n";
    out << t.rewards << " rewards, " << t.malformed << " malformed host messages, gold at the end "
        << r.finalGold << "\n";
    return out.str();
}

std::string FormatMonkeyFailure(const MonkeyOptions& options, const MonkeyFailure& failure) {
    std::ostringstream out;
    out << "seed " << options.seed << ", frame " << failure.frame << ": " << failure.what << "\n";
    if (!failure.recentLog.empty()) out << "the game's last log lines:\n";
    for (const std::string& line : failure.recentLog) out << "  " << Printable(line) << "\n";
    return out.str();
}

}  // namespace touchline::sim
