#include "app/sim/match_observer.hpp"

#include <iterator>
#include <utility>

#include <cmath>

#include "engine/core/game_object.hpp"
#include "game/ball/sphere.hpp"
#include "game/common/pitch.hpp"
#include "game/common/tags.hpp"
#include "game/keepers/goal_keeper_script.hpp"
#include "game/match/goal_script.hpp"
#include "game/match/in_game_state_script.hpp"
#include "game/players/player_script.hpp"

namespace touchline::sim {

double MatchStats::homePossessionShare() const {
    const auto total = homePossessionFrames + awayPossessionFrames;
    return total > 0 ? static_cast<double>(homePossessionFrames) / static_cast<double>(total) : 0.5;
}

void MatchObserver::Emit(engine::World& world, const char* event, nlohmann::json fields) {
    fields["frame"] = world.time().frameCount;
    if (sphere_) {
        // Where the ball was, to the centimetre: enough to tell a goal from a ball over the bar.
        const engine::Vec3 at = sphere_->gameObject().transform().position();
        const auto cm = [](float v) { return std::round(v * 100.0) / 100.0; };
        fields["ball"] = {cm(at.x), cm(at.y), cm(at.z)};
    }
    fields["t"] = std::round(world.time().time * 1000.0) / 1000.0;
    fields["event"] = event;
    sink_(fields);
}

void MatchObserver::Bind(engine::World& world) {
    engine::GameObject* camera = world.FindWithTag(tags::kMainCamera);
    engine::GameObject* ball = world.FindWithTag(tags::kBall);
    if (camera == nullptr || ball == nullptr) return;
    inGame_ = camera->GetComponent<InGameState_Script>();
    sphere_ = ball->GetComponent<Sphere>();
    // The match's cast does not change while it plays, so it is looked up once.
    keepers_.clear();
    for (GoalKeeper_Script* k : world.FindObjectsOfType<GoalKeeper_Script>()) keepers_.emplace_back(k);
    players_.clear();
    for (Player_Script* p : world.FindObjectsOfType<Player_Script>()) players_.emplace_back(p);
    bound_ = inGame_ && sphere_;
}

void MatchObserver::Observe(engine::World& world) {
    if (!bound_ || !inGame_ || !sphere_) {
        bound_ = false;
        Bind(world);
        if (!bound_) return;
    }
    ObserveMatchState(world);
    ObserveKeepers(world);
    ObservePlayers(world);
    ObserveBall(world);
    ObserveBallOffPitch(world);
    ObserveClockAndHalt(world);
}

const char* MatchStateInWords(int state) {
    static constexpr const char* kWords[] = {"open play",        "kick-off",          "goal",
                                             "throw-in set-up",  "throw-in, aiming",  "throw-in, throwing",
                                             "throw-in, taken",  "corner set-up",     "corner, aiming",
                                             "corner, run-up",   "corner, kicking",   "corner, taken",
                                             "goal kick set-up", "goal kick, run-up", "goal kick, kicking"};
    return state >= 0 && state < static_cast<int>(std::size(kWords)) ? kWords[state] : "unknown";
}

void MatchObserver::ObserveMatchState(engine::World& world) {
    InGameState_Script& game = *inGame_;
    const int state = game.state;
    if (matchState_ < 0 && state != InGameState::KICK_OFF) {
        // The match opens with the ball already on the centre spot: that is its first kick-off.
        ++stats_.kickOffs;
        Emit(world, "set_piece", {{"kind", "kick_off"}, {"taker", nullptr}, {"opening", true}});
    }
    if (state != matchState_) {
        if (matchState_ >= 0) {
            Emit(world, "state",
                 {{"from", MatchStateName(static_cast<InGameState::Value>(matchState_))},
                  {"to", MatchStateName(game.state)}});
        }
        const char* kind = nullptr;
        std::string taker;
        switch (state) {
            case InGameState::SAQUE_BANDA_APUNTANDO:
                kind = "throw_in";
                ++stats_.throwIns;
                break;
            case InGameState::CORNER_APUNTANDO:
                kind = "corner";
                ++stats_.corners;
                break;
            case InGameState::SAQUE_PUERTA_CARRERILLA:
                kind = "goal_kick";
                ++stats_.goalKicks;
                break;
            case InGameState::KICK_OFF:
                kind = "kick_off";
                ++stats_.kickOffs;
                break;
            default: break;
        }
        if (kind != nullptr) {
            engine::GameObject* who = state == InGameState::SAQUE_PUERTA_CARRERILLA ? game.goalKeeper.get()
                                      : state == InGameState::KICK_OFF              ? nullptr
                                                                       : game.candidateTosaqueBanda.get();
            nlohmann::json fields{{"kind", kind}};
            fields["taker"] = who ? nlohmann::json(who->name()) : nlohmann::json(nullptr);
            if (who) {
                fields["side"] = who->CompareTag(tags::kHomePlayer) || who->CompareTag(tags::kHomeKeeper)
                                     ? "home"
                                     : "away";
            }
            Emit(world, "set_piece", fields);
        }
        matchState_ = state;
    }
    // Time out of open play, the goal celebration and kick-off aside.
    const bool dead =
        state != InGameState::PLAYING && state != InGameState::GOAL && state != InGameState::KICK_OFF;
    const double now = world.time().time;
    if (dead && deadBallSince_ < 0.0) deadBallSince_ = now;
    if (!dead) deadBallSince_ = -1.0;
    if (dead && Goal_Script::statefalg == 0 && now - deadBallSince_ > stats_.longestDeadBallSeconds) {
        stats_.longestDeadBallSeconds = now - deadBallSince_;
        stats_.longestDeadBallState = MatchStateInWords(game.state);
    }
    if (game.score_local != scoreHome_ || game.score_visiting != scoreAway_) {
        const char* side = game.score_local != scoreHome_ ? "home" : "away";
        SettleShot(shootingSide_ == (game.score_local != scoreHome_ ? &stats_.home : &stats_.away));
        scoreHome_ = game.score_local;
        scoreAway_ = game.score_visiting;
        stats_.goalsHome = scoreHome_;
        stats_.goalsAway = scoreAway_;
        Emit(world, "goal", {{"side", side}, {"score", {scoreHome_, scoreAway_}}});
        // The dives of the keeper who was beaten did not keep this one out.
        const bool homeConceded = std::string(side) == "away";
        std::erase_if(dives_, [homeConceded](const Dive& d) { return d.homeKeeper == homeConceded; });
    }
    SettleDives(world.time().time, false);
    // A restart ends any pass or shot on its way.
    if (state != InGameState::PLAYING) {
        SettlePass(false);
        if (state != InGameState::GOAL) SettleShot(false);
    }
}

void MatchObserver::ObserveKeepers(engine::World& world) {
    for (const engine::Ref<GoalKeeper_Script>& ref : keepers_) {
        GoalKeeper_Script* keeper = ref.get();
        if (keeper == nullptr) continue;
        const int state = keeper->state;
        bool& held = keeperHeld_[keeper];
        const bool heldBefore = std::exchange(held, keeper->HoldsBall());
        auto [it, fresh] = keeperStates_.try_emplace(keeper, state);
        if (fresh || it->second == state) continue;
        if (heldBefore && state >= GoalKeeper_State::JUMP_LEFT) {
            ++stats_.divesHoldingBall;
            Emit(world, "dive_holding_ball", {{"keeper", keeper->gameObject().name()}});
        }
        Emit(world, "keeper",
             {{"keeper", keeper->gameObject().name()},
              {"from", KeeperStateName(static_cast<GoalKeeper_State::Value>(it->second))},
              {"to", KeeperStateName(keeper->state)}});
        const bool home = keeper->gameObject().CompareTag(tags::kHomeKeeper);
        SideStats& side = home ? stats_.home : stats_.away;
        const bool stopped = state == GoalKeeper_State::GET_BALL_DOWN || state >= GoalKeeper_State::JUMP_LEFT;
        if (stopped && shootingSide_ != nullptr && shootingSide_ != &side) SettleShot(true);
        if (state == GoalKeeper_State::GET_BALL_DOWN && it->second != GoalKeeper_State::GET_BALL_DOWN) {
            ++side.saves;
            if (passingSide_ != nullptr) SettlePass(passFromHome_ == home);
        }
        if (state >= GoalKeeper_State::JUMP_LEFT) {
            ++side.dives;
            dives_.push_back({world.time().time, home});
        }
        it->second = state;
    }
}

void MatchObserver::ObservePlayers(engine::World& world) {
    for (const engine::Ref<Player_Script>& ref : players_) {
        Player_Script* player = ref.get();
        if (player == nullptr) continue;
        const int state = player->state;
        auto [it, fresh] = playerStates_.try_emplace(player, state);
        if (fresh || it->second == state) continue;
        const char* action = nullptr;
        SideStats& side = SideOf(player->gameObject());
        if (state == Player_State::PASSING) {
            action = "pass";
            ++side.passes;
            SettlePass(false);  // a pass played before the last one arrived went nowhere
            passer_ = player->gameObject().name();
            passingSide_ = &side;
            passFromHome_ = player->gameObject().CompareTag(tags::kHomePlayer);
        }
        if (state == Player_State::SHOOTING) {
            action = "shot";
            ++side.shots;
            SettlePass(false);
            SettleShot(false);  // one shot after another: the first went nowhere
            shootingSide_ = &side;
        }
        if (state == Player_State::PICK_BALL) {
            action = "tackle";
            ++side.tackles;
        }
        if (action != nullptr) Emit(world, action, {{"player", player->gameObject().name()}});
        it->second = state;
    }
}

void MatchObserver::ObserveBall(engine::World& world) {
    engine::GameObject* owner = sphere_->owner.get();
    const std::string name = owner ? owner->name() : std::string();
    if (name != owner_) {
        Emit(world, "owner",
             {{"from", owner_.empty() ? nlohmann::json(nullptr) : nlohmann::json(owner_)},
              {"to", name.empty() ? nlohmann::json(nullptr) : nlohmann::json(name)}});
        owner_ = name;
        // The passer getting it back himself does not make it a pass that arrived.
        if (owner != nullptr)
            SettlePass(name != passer_ && owner->CompareTag(tags::kHomePlayer) == passFromHome_);
        // Anyone outfield on the ball ends a shot that did not reach the goal (the other keeper's
        // catch or dive was counted as he made it).
        if (owner != nullptr && !owner->CompareTag(tags::kHomeKeeper) &&
            !owner->CompareTag(tags::kAwayKeeper))
            SettleShot(false);
    }
    if (Goal_Script::statefalg != 0 || owner == nullptr) return;
    if (owner->CompareTag(tags::kHomePlayer)) ++stats_.homePossessionFrames;
    if (owner->CompareTag(tags::kAwayPlayer)) ++stats_.awayPossessionFrames;
}

void MatchObserver::ObserveBallOffPitch(engine::World& world) {
    // Wholly over a line by more than a frame's travel, for longer than the line takes to see it:
    // the physics steps at 50 a second, so a frame may pass without one.
    constexpr float kMargin = 1.0f;
    const engine::Vec3 at = sphere_->gameObject().transform().position();
    const bool off =
        std::abs(at.x) > pitch::kHalfWidth + kMargin || std::abs(at.z) > pitch::kHalfLength + kMargin;
    const bool inPlay = inGame_->state == InGameState::PLAYING && Goal_Script::statefalg == 0;
    offPitchFrames_ = off && inPlay ? offPitchFrames_ + 1 : 0;
    if (offPitchFrames_ == 3) {
        ++stats_.ballOffPitchInPlay;
        Emit(world, "ball_off_pitch_in_play", {});
    }
}

void MatchObserver::ObserveClockAndHalt(engine::World& world) {
    if (Sphere::times != clock_) {
        clock_ = Sphere::times;
        Emit(world, "clock", {{"seconds_left", clock_}});
    }
    const int halt = Goal_Script::statefalg;
    if ((halt == 0) != (halt_ == 0)) Emit(world, "halt", {{"from", halt_}, {"to", halt}});
    halt_ = halt;
    if (halt >= Goal_Script::kResultScreenFrom && !stats_.resultShown) {
        stats_.resultShown = true;
        Emit(world, "result_screen", {{"statefalg", halt}});
    }
}

void MatchObserver::SettlePass(bool received) {
    if (passingSide_ != nullptr && received) ++passingSide_->passesReceived;
    passingSide_ = nullptr;
    passer_.clear();
}

void MatchObserver::SettleShot(bool onTarget) {
    if (shootingSide_ != nullptr && onTarget) ++shootingSide_->shotsOnTarget;
    shootingSide_ = nullptr;
}

void MatchObserver::SettleDives(double now, bool all) {
    std::erase_if(dives_, [&](const Dive& d) {
        if (!all && now - d.t < MatchStats::kDiveOutcomeSeconds) return false;
        ++(d.homeKeeper ? stats_.home : stats_.away).divesKeptOut;
        return true;
    });
}

SideStats& MatchObserver::SideOf(const engine::GameObject& who) {
    return who.CompareTag(tags::kHomePlayer) || who.CompareTag(tags::kHomeKeeper) ? stats_.home : stats_.away;
}

namespace {
nlohmann::json SideJson(const SideStats& s) {
    return {{"shots", s.shots},
            {"passes", s.passes},
            {"passes_received", s.passesReceived},
            {"shots_on_target", s.shotsOnTarget},
            {"tackles", s.tackles},
            {"saves", s.saves},
            {"dives", s.dives},
            {"dives_kept_out", s.divesKeptOut}};
}
}  // namespace

void MatchObserver::Finish(engine::World& world) {
    SettleDives(world.time().time, true);
    SettlePass(false);
    const int h = stats_.goalsHome;
    const int a = stats_.goalsAway;
    Emit(world, "result",
         {{"score", {h, a}},
          {"winner", h > a   ? "home"
                     : h < a ? "away"
                             : "tie"},
          {"result_screen", stats_.resultShown},
          {"home", SideJson(stats_.home)},
          {"away", SideJson(stats_.away)},
          {"possession_home", stats_.homePossessionShare()},
          {"ball_off_pitch_in_play", stats_.ballOffPitchInPlay},
          {"dives_holding_ball", stats_.divesHoldingBall}});
}

}  // namespace touchline::sim
