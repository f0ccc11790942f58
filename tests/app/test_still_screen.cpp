// The window draws slowly in the menu and while a match is halted, and fast while it is played.
#include <gtest/gtest.h>

#include "app/still_screen.hpp"
#include "engine/scene/scene_manager.hpp"
#include "game/common/scenes.hpp"
#include "game/match/goal_script.hpp"

namespace touchline::testing {
namespace {

TEST(StillScreen, OnlyAMatchBeingPlayedNeedsAFastPicture) {
    engine::World world;
    world.scenes().Register(kFrontEndScene, [](engine::World&) {});
    world.scenes().Register(kMatchScene, [](engine::World&) {});
    struct Case {
        const char* name;
        int scene;
        int halt;  // Goal_Script::statefalg
        bool still;
    };
    const Case cases[] = {
        {"the menu", kFrontEndScene, 0, true},
        {"a match being played", kMatchScene, 0, false},
        {"the full-time whistle", kMatchScene, 1, true},
        {"a paused match", kMatchScene, Goal_Script::kResultScreenFrom, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        world.scenes().LoadScene(c.scene);
        world.Frame(0.0f);
        ASSERT_EQ(world.scenes().activeScene(), c.scene);
        Goal_Script::statefalg = c.halt;
        EXPECT_EQ(app::ScreenIsStill(world), c.still);
    }
    Goal_Script::statefalg = 0;
}

}  // namespace
}  // namespace touchline::testing
