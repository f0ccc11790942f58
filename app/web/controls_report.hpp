#pragma once
// For the page's tests: what the match makes of the player's fingers, sampled a few times a
// second into the event log: the steering the ball reads, the two buttons held, and the steered
// player with where he stands. A test drags the stick and sees the player go.
#include <functional>

#include <nlohmann/json.hpp>

#include "engine/core/world.hpp"

namespace touchline::web {

class ControlsReport {
public:
    using Sink = std::function<void(const nlohmann::json&)>;
    static constexpr int kEveryFrames = 10;

    explicit ControlsReport(Sink sink) : sink_(std::move(sink)) {}

    // Call once after every frame.
    void Observe(engine::World& world);

private:
    Sink sink_;
    int frames_ = 0;
};

}  // namespace touchline::web
