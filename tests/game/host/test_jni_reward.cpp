// The gold reward sent by a real Java activity, through the JNI host, to the game's receiver.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/core/world.hpp"
#include "engine/host/jni_host.hpp"
#include "engine/store/store.hpp"
#include "game/frontend/menu.hpp"
#include "game/host/called.hpp"
#include "game/host/communicator.hpp"
#include "game/match/in_game_state_script.hpp"
#include "tests/engine/jni/java_activity.hpp"

namespace touchline::testing {
namespace {

TEST(JniReward, OnlyAWholeAmountFromJavaChangesTheGold) {
    using namespace std::string_literals;
    struct Case {
        const char* name;
        std::optional<std::u16string> sent;  // none: a null string
        int expected;                        // from 100
        bool dialogClosed;                   // the reward reached addgolds
    };
    const Case cases[] = {
        {"an amount", u"25", 125, true},
        {"a negative amount", u"-30", 70, true},
        // Read as a C string this would add 5.
        {"a zero unit after the digits", u"5\u00000"s, 100, true},
        {"letters after the digits", u"12x", 100, true},
        {"an empty string", u"", 100, true},
        {"a digit from another script", u"\u0661", 100, true},
        {"a broken surrogate pair", u"5\xd800"s, 100, false},
        {"a null string", std::nullopt, 100, false},
    };
    engine::test::JavaActivity activity;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::World world;
        engine::GameObject& o = world.CreateObject("Communicator");
        o.AddComponent<Communicator>();
        o.AddComponent<called>();
        world.SetHost(std::make_unique<engine::JniHost>(
            engine::test::TestVm(), world.log(), engine::test::ActivitySettings("Communicator", "addgolds")));
        InGameState_Script::golden = 100;
        Menu::showmessage = 1;
        if (c.sent) {
            activity.Send(*c.sent);
        } else {
            activity.SendNull();
        }
        world.Frame(1.0f / 60.0f);
        EXPECT_EQ(InGameState_Script::golden, c.expected);
        EXPECT_EQ(Menu::showmessage, c.dialogClosed ? 0 : 1);
        EXPECT_EQ(world.store().GetInt("golden"), c.expected == 100 ? 0 : c.expected);
    }
}

}  // namespace
}  // namespace touchline::testing
