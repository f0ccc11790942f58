#pragma once
// A goalkeeper on the players' small pitch: the home keeper on his line at the -z end, facing up
// the pitch, with every clip he plays, a hand bone in front of his chest and the centre point he
// turns to while lifting the ball. The ball floats where it is put; the referee stays in PLAYING
// unless a test says otherwise.
#include "game/keepers/goal_keeper_script.hpp"
#include "tests/game/players/player_fixture.hpp"

namespace touchline::testing {

// Clip lengths of the fixture's keeper clips, in seconds.
inline constexpr float kSaveSeconds = 0.5f;
inline constexpr float kLiftSeconds = 0.5f;
inline constexpr float kThrowSeconds = 1.0f;
inline constexpr float kDiveSeconds = 1.0f;

class KeeperFixture : public PlayerFixture {
protected:
    void SetUp() override;

    // The keeper's animation player.
    engine::Animation& KeeperClips();
    // A point on the keeper's body at `height` above his feet, just in front of him.
    Vec3 AtKeeper(float height) const;

    static constexpr Vec3 kKeeperSpot{0.0f, 0.25f, -50.0f};

    engine::GameObject* keeperObject = nullptr;
    GoalKeeper_Script* keeper = nullptr;
    engine::GameObject* hand = nullptr;
    engine::GameObject* middle = nullptr;  // the centre of the pitch
};

}  // namespace touchline::testing
