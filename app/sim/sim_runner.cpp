#include "app/sim/sim_runner.hpp"

#include <chrono>
#include <fstream>
#include <sstream>

#include "app/sim/autopilot.hpp"
#include "content/scenes.hpp"
#include "engine/core/world.hpp"
#include "engine/log/log.hpp"
#include "engine/resources/asset_files.hpp"
#include "engine/scene/scene_manager.hpp"
#include "game/frontend/menu.hpp"
#include "game/match/goal_script.hpp"
#include "game/process_statics.hpp"

namespace touchline::sim {

namespace {
constexpr float kFrameSeconds = 1.0f / 60.0f;
constexpr int kResultScreenHalt = 150;
constexpr int kMatchScene = 1;
}  // namespace

void AddAutopilot(engine::World& world, std::uint32_t seed) {
    engine::GameObject& pilot = world.CreateObject("Autopilot");
    pilot.AddComponent<Autopilot>(seed * 2654435761u + 1u);
}

SimResult RunSim(const SimOptions& options) {
    SimResult result;
    std::ofstream events;
    if (!options.eventsPath.empty()) {
        events.open(options.eventsPath);
        if (!events) {
            result.error = "cannot write the event log " + options.eventsPath;
            return result;
        }
    }
    ResetProcessStatics();
    Menu::positon = options.formation;
    Menu::country = options.home;
    Menu::visit = options.away;
    Menu::timerate = options.timerate;
    Menu::diff = options.difficulty;

    engine::World world;
    world.random().Seed(options.seed);
    if (!options.logPath.empty()) world.log().Open(options.logPath, false);
    engine::InstallAssetLoaders(world.resources(), options.assetRoot.empty()
                                                       ? engine::FindAssetRoot(nullptr)
                                                       : std::filesystem::path(options.assetRoot));
    content::RegisterScenes(world);
    world.scenes().LoadScene(kMatchScene);
    world.Frame(0.0f);  // applies the load

    MatchObserver observer([&events](const nlohmann::json& line) {
        if (events) events << line.dump() << '\n';
    });
    if (options.driver == Driver::Autopilot) AddAutopilot(world, options.seed);
    const auto started = std::chrono::steady_clock::now();
    while (result.frames < options.frameLimit) {
        world.Frame(kFrameSeconds);
        ++result.frames;
        if (world.scenes().activeScene() != kMatchScene) {
            result.leftMatch = true;
            break;
        }
        observer.Observe(world);
        if (Goal_Script::statefalg >= kResultScreenHalt) {
            result.reachedResultScreen = true;
            break;
        }
    }
    observer.Finish(world);
    result.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    result.simulatedSeconds = world.time().time;
    result.stats = observer.stats();
    world.log().Flush();
    return result;
}

std::string FormatSummary(const SimOptions& options, const SimResult& r) {
    const MatchStats& s = r.stats;
    std::ostringstream out;
    out << "seed " << options.seed << ": home " << s.goalsHome << " - " << s.goalsAway << " away ("
        << (s.goalsHome > s.goalsAway ? "home win" : s.goalsHome < s.goalsAway ? "away win" : "tie") << ")\n";
    out << "restarts: " << s.kickOffs << " kick-offs, " << s.throwIns << " throw-ins, " << s.corners << " corners, "
        << s.goalKicks << " goal kicks\n";
    for (const auto& [label, side] : {std::pair{"home", &s.home}, std::pair{"away", &s.away}}) {
        out << label << ": " << side->shots << " shots, " << side->passes << " passes (" << side->passesReceived
            << " to a team-mate), " << side->tackles << " tackles; keeper " << side->saves << " saves, "
            << side->dives << " dives (" << side->divesKeptOut << " kept it out)\n";
    }
    out << "possession " << static_cast<int>(s.homePossessionShare() * 100.0 + 0.5) << "% home\n";
    out << "longest dead ball: " << s.longestDeadBallSeconds << " s (" << s.longestDeadBallState << ")\n";
    const double fps = r.wallSeconds > 0.0 ? static_cast<double>(r.frames) / r.wallSeconds : 0.0;
    out << r.frames << " frames, " << r.simulatedSeconds << " s simulated in " << r.wallSeconds << " s wall ("
        << static_cast<long long>(fps) << " frames/s)"
        << (r.reachedResultScreen ? ", ended on the result screen"
            : r.leftMatch         ? ", left the match"
                                  : ", stopped at the frame limit")
        << "\n";
    return out.str();
}

}  // namespace touchline::sim
