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

// What one side did. Its keeper's saves and dives are counted with it.
struct SideStats {
    int shots = 0;
    int passes = 0;
    int passesReceived = 0;  // the next to have the ball was a team-mate (keeper included)
    int shotsOnTarget = 0;   // a goal, or the other keeper's catch or dive, before anyone else touches it
    int tackles = 0;         // players winning the ball in a tackle
    int saves = 0;           // keeper catches
    int dives = 0;
    int divesKeptOut = 0;  // dives not followed by a goal against within kDiveOutcomeSeconds
};

struct MatchStats {
    static constexpr double kDiveOutcomeSeconds = 3.0;

    int throwIns = 0;
    int corners = 0;
    int goalKicks = 0;
    int kickOffs = 0;
    int goalsHome = 0;
    int goalsAway = 0;
    SideStats home;
    SideStats away;
    std::int64_t homePossessionFrames = 0;
    std::int64_t awayPossessionFrames = 0;
    double longestDeadBallSeconds = 0.0;  // longest stretch out of open play, goals aside
    // Faults the match must never show: stretches of open play with the ball off the pitch, and
    // dives by a keeper who held the ball.
    int ballOffPitchInPlay = 0;
    int divesHoldingBall = 0;
    std::string longestDeadBallState;
    bool resultShown = false;

    double homePossessionShare() const;
};

// A match state in the words a person would use ("throw-in, aiming").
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
    void ObserveBallOffPitch(engine::World& world);
    void ObserveClockAndHalt(engine::World& world);
    void SettlePass(bool received);
    void SettleShot(bool onTarget);
    // Dives older than the outcome window, and all of them when `all`, count as kept out.
    void SettleDives(double now, bool all);
    SideStats& SideOf(const engine::GameObject& who);

    Sink sink_;
    MatchStats stats_;
    bool bound_ = false;
    engine::Ref<InGameState_Script> inGame_;
    engine::Ref<Sphere> sphere_;
    std::vector<engine::Ref<GoalKeeper_Script>> keepers_;
    std::vector<engine::Ref<Player_Script>> players_;
    std::map<const GoalKeeper_Script*, int> keeperStates_;
    std::map<const GoalKeeper_Script*, bool> keeperHeld_;  // held the ball at the last look
    int offPitchFrames_ = 0;                               // of open play in a row
    std::map<const Player_Script*, int> playerStates_;
    int matchState_ = -1;
    int scoreHome_ = 0;
    int scoreAway_ = 0;
    std::string owner_;
    int clock_ = -1;
    int halt_ = 0;
    double deadBallSince_ = -1.0;
    // A pass on its way: who played it, until the next player or keeper has the ball.
    std::string passer_;
    SideStats* passingSide_ = nullptr;
    SideStats* shootingSide_ = nullptr;  // a shot on its way
    bool passFromHome_ = false;
    struct Dive {
        double t;
        bool homeKeeper;
    };
    std::vector<Dive> dives_;
};

}  // namespace touchline::sim
