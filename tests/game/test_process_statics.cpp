// The process-wide reset: whatever one match (or test) leaves in a class's statics, the next one
// starts from the values that class declares.
#include <gtest/gtest.h>

#include <functional>

#include "game/ball/joystick_script.hpp"
#include "game/ball/sphere.hpp"
#include "game/host/communicator.hpp"
#include "game/match/goal_script.hpp"
#include "game/match/in_game_state_script.hpp"
#include "game/players/player_script.hpp"
#include "game/presentation/camera_script.hpp"
#include "game/process_statics.hpp"

namespace touchline::testing {
namespace {

struct StaticCase {
    const char* name;
    std::function<void()> disturb;       // moves the static away from its start value
    std::function<bool()> atStartValue;  // compares it with a fresh Statics of its class
};

TEST(ProcessStaticsTest, ResetPutsEveryClassBackToItsStartValues) {
    const StaticCase cases[] = {
        {"InGameState_Script::golden", [] { InGameState_Script::golden = 75; },
         [] { return InGameState_Script::golden == InGameState_Script::Statics{}.golden; }},
        {"Goal_Script::statefalg", [] { Goal_Script::statefalg = 151; },
         [] { return Goal_Script::statefalg == Goal_Script::Statics{}.statefalg; }},
        {"Sphere::times", [] { Sphere::times = 12; },
         [] { return Sphere::times == Sphere::Statics{}.times; }},
        {"Sphere::ballx", [] { Sphere::ballx = 4.0f; },
         [] { return Sphere::ballx == Sphere::Statics{}.ballx; }},
        {"Sphere::bally", [] { Sphere::bally = -3.0f; },
         [] { return Sphere::bally == Sphere::Statics{}.bally; }},
        {"Camera_Script::scals", [] { Camera_Script::scals = 2.5f; },
         [] { return Camera_Script::scals == Camera_Script::Statics{}.scals; }},
        {"Camera_Script::perst_x", [] { Camera_Script::perst_x = 100.0f; },
         [] { return Camera_Script::perst_x == Camera_Script::Statics{}.perst_x; }},
        {"Camera_Script::map_height", [] { Camera_Script::map_height = 80.0f; },
         [] { return Camera_Script::map_height == Camera_Script::Statics{}.map_height; }},
        {"Player_Script::choosemode", [] { Player_Script::choosemode = 6; },
         [] { return Player_Script::choosemode == Player_Script::Statics{}.choosemode; }},
        {"Joystick_Script::joysticks", [] { Joystick_Script::joysticks.emplace_back(); },
         [] { return Joystick_Script::joysticks.empty(); }},
        {"Joystick_Script::enumeratedJoysticks", [] { Joystick_Script::enumeratedJoysticks = true; },
         [] {
             return Joystick_Script::enumeratedJoysticks == Joystick_Script::Statics{}.enumeratedJoysticks;
         }},
        {"Joystick_Script::joysticksTag", [] { Joystick_Script::joysticksTag = "stick"; },
         [] { return Joystick_Script::joysticksTag == Joystick_Script::Statics{}.joysticksTag; }},
        {"Communicator::namePlayer", [] { Communicator::namePlayer = "Ana"; },
         [] { return Communicator::namePlayer == Communicator::Statics{}.namePlayer; }},
    };
    for (const StaticCase& c : cases) c.disturb();
    for (const StaticCase& c : cases) EXPECT_FALSE(c.atStartValue()) << c.name << " was not disturbed";

    ResetProcessStatics();

    for (const StaticCase& c : cases) EXPECT_TRUE(c.atStartValue()) << c.name;
}

}  // namespace
}  // namespace touchline::testing
