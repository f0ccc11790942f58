#pragma once
// For the page's tests: where the menu's buttons and the match's stick and buttons are on
// screen, written to the event log each time it changes (a new page, a resize), so that a test
// taps where a player would without guessing pixels. Rects are drawable pixels from the
// top-left corner: [x, y, width, height]; the screen's safe-area insets are [left, top, right,
// bottom].
#include <functional>

#include <nlohmann/json.hpp>

#include "engine/core/world.hpp"

namespace touchline::web {

class LayoutReport {
public:
    using Sink = std::function<void(const nlohmann::json&)>;
    explicit LayoutReport(Sink sink) : sink_(std::move(sink)) {}

    // Call once after every frame.
    void Observe(engine::World& world);

private:
    Sink sink_;
    nlohmann::json last_;
};

}  // namespace touchline::web
