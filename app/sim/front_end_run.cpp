// `touchline sim --front-end`: the whole game headless, from the title screen through the menu to
// each match and back, driven by the front-end pilot, with the menu's and the match's events in
// one log.
#include <chrono>
#include <sstream>

#include "app/sim/event_log.hpp"
#include "app/sim/front_end_pilot.hpp"
#include "app/sim/game_watch.hpp"
#include "app/sim/sim_runner.hpp"
#include "app/sim/sim_world.hpp"
#include "engine/scene/scene_manager.hpp"
#include "game/common/scenes.hpp"
#include "game/frontend/menu.hpp"

namespace touchline::sim {

SimResult RunFrontEnd(const SimOptions& options) {
    SimResult result;
    EventLog events(options.eventsPath);
    if (!events.error().empty()) {
        result.error = events.error();
        return result;
    }
    const auto write = [&events](const nlohmann::json& line) { events.Write(line); };
    SimWorld sim(options);
    engine::World& world = sim.world();
    GameWatch watch(world, write, [&result](const PlayedMatch& played) { result.matches.push_back(played); });
    world.scenes().LoadScene(kFrontEndScene);
    world.Frame(0.0f);  // applies the load
    watch.Observe();

    FrontEndPilot pilot(options.seed, options.matches);
    const std::uint64_t frameLimit = options.frameLimit * static_cast<std::uint64_t>(options.matches);
    const auto started = std::chrono::steady_clock::now();
    while (result.frames < frameLimit && !pilot.finished()) {
        pilot.BeforeFrame(world);
        world.Frame(kFrameSeconds);
        ++result.frames;
        watch.Observe();
        if (!events.error().empty() || world.quitRequested()) break;
    }
    watch.Finish();  // a match cut short by the frame limit
    events.Close();
    result.error = events.error();
    result.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    result.simulatedSeconds = world.time().time;
    if (!result.matches.empty()) result.stats = result.matches.back().stats;
    result.frontEnd = watch.frontEndStats();
    result.roundsDone = pilot.finished();
    return result;
}

std::string FormatFrontEndSummary(const SimOptions& options, const SimResult& r) {
    std::ostringstream out;
    out << "seed " << options.seed << ", from the title screen: " << r.matches.size() << " of "
        << options.matches << (options.matches == 1 ? " match" : " matches") << " played\n";
    for (std::size_t i = 0; i < r.matches.size(); ++i) {
        const PlayedMatch& m = r.matches[i];
        out << "match " << i + 1 << ": " << TeamName(menu_layout::kHomeRow, m.home) << " "
            << m.stats.goalsHome << " - " << m.stats.goalsAway << " "
            << TeamName(menu_layout::kOpponentRow, m.away) << "\n";
        out << FormatMatchStats(m.stats);
    }
    const FrontEndStats& f = r.frontEnd;
    out << "gold: " << f.goldFirst << " at the start, " << f.goldLast << " at the end; " << f.rewards
        << (f.rewards == 1 ? " reward" : " rewards") << "; bought:";
    if (f.purchases.empty()) out << " nothing";
    for (std::size_t i = 0; i < f.purchases.size(); ++i) {
        out << (i == 0 ? " " : ", ") << f.purchases[i].team << " (" << f.purchases[i].price << " gold)";
    }
    out << "\n";
    out << FormatRunLine(r, r.roundsDone ? "back on the formation page" : "stopped at the frame limit");
    return out.str();
}

}  // namespace touchline::sim
