#pragma once
// A world for a headless run, set up as the game sets up its own: the process-wide state at its
// start values, the desktop host with its reward panel, the generated art, both scenes, and the
// store: the player's file in --data-dir when one is given, else one in memory that nobody keeps.
#include <memory>

#include "app/sim/sim_runner.hpp"
#include "engine/core/world.hpp"
#include "engine/store/store.hpp"

namespace touchline::sim {

// Every headless run steps the same fixed frame, so that a seed always plays the same.
inline constexpr float kFrameSeconds = 1.0f / 60.0f;

class SimWorld {
public:
    explicit SimWorld(const SimOptions& options);
    ~SimWorld();
    SimWorld(const SimWorld&) = delete;
    SimWorld& operator=(const SimWorld&) = delete;

    engine::World& world() { return *world_; }
    // Whether the run writes to a store file of the player's.
    bool savesToDataDir() const { return store_ != nullptr; }

private:
    std::unique_ptr<engine::Store> store_;
    std::unique_ptr<engine::World> world_;
};

}  // namespace touchline::sim
