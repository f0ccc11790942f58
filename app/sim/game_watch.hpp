#pragma once
// Watches the whole game from outside into one event log: the front end all along, and each
// match while it is the active scene (its result written as it ends, or when the watch is
// finished mid-match). The headless front-end run and a played game in a browser share it.
#include <functional>
#include <optional>

#include "app/sim/front_end_observer.hpp"
#include "app/sim/match_observer.hpp"
#include "app/sim/sim_runner.hpp"

namespace touchline::sim {

class GameWatch {
public:
    using MatchEnded = std::function<void(const PlayedMatch&)>;

    // Make it before the first scene loads. `ended` (may be empty) hears of each match played.
    GameWatch(engine::World& world, FrontEndObserver::Sink sink, MatchEnded ended = {});

    // Call once after every frame.
    void Observe();
    // Ends the match under way, if any, as if it had ended here.
    void Finish();
    const FrontEndStats& frontEndStats() const { return frontEnd_.stats(); }

private:
    engine::World& world_;
    FrontEndObserver::Sink sink_;
    MatchEnded ended_;
    FrontEndObserver frontEnd_;
    std::optional<MatchObserver> match_;
    PlayedMatch played_;
};

}  // namespace touchline::sim
