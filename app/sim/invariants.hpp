#pragma once
// What must hold after every frame, whatever the player did: checked from outside by reading the
// world and the game's public fields, so any driver (the monkey, a test, a soak run) can use it.
//
//   - nothing non-finite: every object's transform, the ball's body and controls, what the GUI
//     drew, the statics;
//   - the match state, and every player's and keeper's state, is one of its enum's values;
//   - the halt counter stays within 0 to its cap;
//   - the ball's centre is never below the pitch;
//   - gold never drops, except through a purchase or a negative reward.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/world.hpp"

namespace touchline::sim {

// The first broken invariant found, or nothing.
using Broken = std::optional<std::string>;

Broken CheckFinite(engine::World& world);
Broken CheckStates(engine::World& world);
Broken CheckHaltCounter();
Broken CheckBallAbovePitch(engine::World& world);

// The summed price of the paid teams the store holds as owned. A purchase sets one owned and takes
// its price off the gold in the same frame.
int TeamsOwnedWorth(engine::World& world);

// Follows the gold total from frame to frame.
class GoldWatch {
public:
    // Before a frame: `negativeRewards` is the sum of the negative rewards the host will deliver
    // in it, as a positive number.
    void BeforeFrame(engine::World& world, std::int64_t negativeRewards);
    Broken AfterFrame(engine::World& world) const;

private:
    std::int64_t gold_ = 0;
    int ownedWorth_ = 0;
    std::int64_t negativeRewards_ = 0;
};

// Every check above, in one call a frame.
class InvariantChecker {
public:
    void BeforeFrame(engine::World& world, std::int64_t negativeRewards) {
        gold_.BeforeFrame(world, negativeRewards);
    }
    Broken AfterFrame(engine::World& world) const;

private:
    GoldWatch gold_;
};

}  // namespace touchline::sim
