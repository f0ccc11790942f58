#include "app/sim/sim_runner.hpp"

#include <chrono>
#include <iomanip>
#include <sstream>

#include "app/data_store.hpp"
#include "app/sim/autopilot.hpp"
#include "app/sim/event_log.hpp"
#include "app/sim/sim_world.hpp"
#include "engine/core/world.hpp"
#include "engine/scene/scene_manager.hpp"
#include "game/common/scenes.hpp"
#include "game/frontend/menu.hpp"
#include "game/match/goal_script.hpp"

namespace touchline::sim {

void MatchSetup::ApplyToMenu() const {
    Menu::positon = formation;
    Menu::country = home;
    Menu::visit = away;
    Menu::timerate = timerate;
    Menu::diff = difficulty;
}

void AddAutopilot(engine::World& world, std::uint32_t seed) {
    engine::GameObject& pilot = world.CreateObject("Autopilot");
    pilot.AddComponent<Autopilot>(seed * 2654435761u + 1u);
}

SimResult RunSim(const SimOptions& options) {
    if (options.frontEnd) return RunFrontEnd(options);
    SimResult result;
    EventLog events(options.eventsPath);
    if (!events.error().empty()) {
        result.error = events.error();
        return result;
    }
    SimWorld sim(options);
    engine::World& world = sim.world();
    options.ApplyToMenu();
    if (sim.savesToDataDir()) app::LoadSavedGold(world.store());
    world.scenes().LoadScene(kMatchScene);
    world.Frame(0.0f);  // applies the load

    MatchObserver observer([&events](const nlohmann::json& line) { events.Write(line); });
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
        if (!events.error().empty()) break;
        if (Goal_Script::statefalg >= Goal_Script::kResultScreenFrom) {
            result.reachedResultScreen = true;
            break;
        }
    }
    observer.Finish(world);
    events.Close();
    result.error = events.error();
    result.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    result.simulatedSeconds = world.time().time;
    result.stats = observer.stats();
    return result;
}

std::string FormatMatchStats(const MatchStats& s) {
    const auto count = [](int n, const char* one, const char* many) {
        return std::to_string(n) + " " + (n == 1 ? one : many);
    };
    const auto percent = [](double share) {
        return std::to_string(static_cast<int>(share * 100.0 + 0.5)) + "%";
    };
    std::ostringstream out;
    out << "restarts: " << count(s.kickOffs, "kick-off", "kick-offs") << " (the opening one too), "
        << count(s.throwIns, "throw-in", "throw-ins") << ", " << count(s.corners, "corner", "corners") << ", "
        << count(s.goalKicks, "goal kick", "goal kicks") << "\n";
    for (const auto& [label, side] : {std::pair{"home", &s.home}, std::pair{"away", &s.away}}) {
        out << label << ": " << count(side->passes, "pass", "passes");
        if (side->passes > 0) {
            out << " (" << side->passesReceived << " reached a team-mate, "
                << percent(static_cast<double>(side->passesReceived) / side->passes) << ")";
        }
        out << ", " << count(side->shots, "shot", "shots") << " (" << side->shotsOnTarget << " on target), "
            << count(side->tackles, "tackle", "tackles") << "; keeper "
            << count(side->saves, "catch", "catches") << ", " << count(side->dives, "dive", "dives") << " ("
            << side->divesKeptOut << " kept it out)\n";
    }
    out << "possession " << percent(s.homePossessionShare()) << " home\n";
    if (s.longestDeadBallSeconds > 0.0) {
        out << "longest time out of play: " << std::fixed << std::setprecision(1) << s.longestDeadBallSeconds
            << " s (" << s.longestDeadBallState << ")\n";
    }
    return out.str();
}

std::string FormatRunLine(const SimResult& r, const char* ending) {
    const double fps = r.wallSeconds > 0.0 ? static_cast<double>(r.frames) / r.wallSeconds : 0.0;
    std::ostringstream out;
    out << std::fixed << std::setprecision(1) << r.frames << " frames, " << r.simulatedSeconds
        << " s of play in " << r.wallSeconds << " s (" << static_cast<long long>(fps) << " frames a second), "
        << ending << "\n";
    return out.str();
}

std::string FormatSummary(const SimOptions& options, const SimResult& r) {
    if (options.frontEnd) return FormatFrontEndSummary(options, r);
    const MatchStats& s = r.stats;
    std::ostringstream out;
    out << "seed " << options.seed << ": home " << s.goalsHome << " - " << s.goalsAway << " away ("
        << (s.goalsHome > s.goalsAway   ? "home win"
            : s.goalsHome < s.goalsAway ? "away win"
                                        : "tie")
        << ")\n";
    out << FormatMatchStats(s);
    out << FormatRunLine(r, r.reachedResultScreen ? "ended on the result screen"
                            : r.leftMatch         ? "left the match"
                                                  : "stopped at the frame limit");
    return out.str();
}

}  // namespace touchline::sim
