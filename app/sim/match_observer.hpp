#pragma once
// Watches a running match from outside, once a frame, and reports what changed: match states,
// goals, restarts and their takers, keeper states, the ball's carrier, the clock and the halt
// counter. It reads the components' public fields only; the game knows nothing of it.
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/world.hpp"
#include "game/common/enums.hpp"

namespace touchline {
class InGameState_Script;
class Sphere;
class GoalKeeper_Script;
class Player_Script;
}  // namespace touchline

namespace touchline::sim {

struct MatchStats {
    int throwIns = 0;
    int corners = 0;
    int goalKicks = 0;
    int kickOffs = 0;
    int goalsHome = 0;
    int goalsAway = 0;
    int saves = 0;  // keeper catches
    int dives = 0;
    int tackles = 0;  // players winning the ball in a tackle
    int passes = 0;
    int passesCompleted = 0;  // the next player on the ball is of the passer's side
    int shots = 0;
    int shotsOnTarget = 0;  // a goal, or the other keeper's catch or dive, before anyone else touches it
    std::int64_t homePossessionFrames = 0;
    std::int64_t awayPossessionFrames = 0;
    double longestDeadBallSeconds = 0.0;  // longest stretch out of open play, goals aside
    std::string longestDeadBallState;     // in words, such as "corner, aiming"
    bool resultShown = false;

    double homePossessionShare() const;
};

// A match state as a person would name it.
const char* MatchStateInWords(int state);

class MatchObserver {
public:
    using Sink = std::function<void(const nlohmann::json&)>;

    explicit MatchObserver(Sink sink) : sink_(std::move(sink)) {}

    // Call once after every frame.
    void Observe(engine::World& world);
    // Writes the final result line.
    void Finish(engine::World& world);
    const MatchStats& stats() const { return stats_; }

private:
    void Emit(engine::World& world, const char* event, nlohmann::json fields);
    void Bind(engine::World& world);
    void ObserveMatchState(engine::World& world);
    void ObserveKeepers(engine::World& world);
    void ObservePlayers(engine::World& world);
    void ObserveBall(engine::World& world);
    void ObserveClockAndHalt(engine::World& world);
    void SettleShot(bool onTarget);

    enum class Side { None, Home, Away };
    static Side SideOf(const engine::GameObject* who);

    Sink sink_;
    MatchStats stats_;
    bool bound_ = false;
    engine::Ref<InGameState_Script> inGame_;
    engine::Ref<Sphere> sphere_;
    std::vector<engine::Ref<GoalKeeper_Script>> keepers_;
    std::vector<engine::Ref<Player_Script>> players_;
    std::map<const GoalKeeper_Script*, int> keeperStates_;
    std::map<const Player_Script*, int> playerStates_;
    int matchState_ = -1;
    int scoreHome_ = 0;
    int scoreAway_ = 0;
    std::string owner_;
    int clock_ = -1;
    int halt_ = 0;
    double deadBallSince_ = -1.0;
    Side passBy_ = Side::None;  // a pass on its way
    std::string passer_;
    Side shotBy_ = Side::None;  // a shot on its way
};

}  // namespace touchline::sim
