/*
 * Keeps a match observer only while the match scene is active and feeds the front-end observer on
 * every call.
 */
#include "app/sim/game_watch.hpp"

#include "game/common/scenes.hpp"
#include "game/frontend/menu.hpp"

namespace touchline::sim {

// The sink is copied into sink_ before being moved on, which relies on sink_ being declared ahead
// of frontEnd_.
GameWatch::GameWatch(engine::World& world, FrontEndObserver::Sink sink, MatchEnded ended)
    : world_(world), sink_(sink), ended_(std::move(ended)), frontEnd_(world, std::move(sink)) {}

void GameWatch::Observe() {
    const bool inMatch = world_.scenes().activeScene() == kMatchScene;
    if (inMatch && !match_) {
        match_.emplace(sink_);
        played_ = {Menu::country, Menu::visit, {}};
    }
    if (match_ && !inMatch) Finish();
    if (match_) match_->Observe(world_);
    frontEnd_.Observe();
}

void GameWatch::Finish() {
    if (!match_) return;
    match_->Finish(world_);
    played_.stats = match_->stats();
    // Cleared before the callback, so a second Finish does nothing.
    match_.reset();
    if (ended_) ended_(played_);
}

}  // namespace touchline::sim
