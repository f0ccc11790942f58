// A player's or keeper's state is a plain integer that any component may write. In builds that
// keep the engine's checks, one outside its list stops the program at his next step, instead of
// leaving him frozen with nothing said.
#include <gtest/gtest.h>

#include <functional>

#include "game/common/enums.hpp"
#include "tests/game/keepers/keeper_fixture.hpp"

namespace touchline::testing {
namespace {

static_assert(InGameState::Holds(InGameState::SAQUE_PUERTA_SACANDO));
static_assert(!InGameState::Holds(static_cast<InGameState::Value>(InGameState::kCount)));
static_assert(!Player_State::Holds(static_cast<Player_State::Value>(-1)));
static_assert(GoalKeeper_State::Holds(GoalKeeper_State::JUMP_RIGHT_RASO));

#if defined(TOUCHLINE_ASSERTS)

class StateAssertsDeathTest : public KeeperFixture {};

TEST_F(StateAssertsDeathTest, AStateOutsideItsListStops) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    Player_Script& player = AddPlayer("Player 5", tags::kHomePlayer, {5.0f, 0.25f, 0.0f});
    Frames(2);
    struct Case {
        const char* name;
        std::function<void()> spoil;
        const char* message;
    };
    const Case cases[] = {
        {"a player", [&] { player.state = static_cast<Player_State::Value>(-3); },
         "Player_State::Holds\\(state\\)"},
        {"a keeper", [&] { keeper->state = static_cast<GoalKeeper_State::Value>(40); },
         "GoalKeeper_State::Holds\\(state\\)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_DEATH(
            {
                c.spoil();
                Frames(1);
            },
            c.message);
    }
}

#endif

}  // namespace
}  // namespace touchline::testing
