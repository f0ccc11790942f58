// The host's gold reward and the object that stays across scene loads to receive it.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "engine/core/world.hpp"
#include "engine/host/host_bridge.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/store/store.hpp"
#include "game/frontend/menu.hpp"
#include "game/host/called.hpp"
#include "game/host/communicator.hpp"
#include "game/match/in_game_state_script.hpp"

namespace touchline::testing {
namespace {

class HostBridgeTest : public ::testing::Test {
protected:
    void SetUp() override {
        InGameState_Script::golden = 0;
        Menu::showmessage = 0;
        engine::GameObject& o = world.CreateObject("Communicator");
        o.AddComponent<Communicator>();
        receiver = &o.AddComponent<called>();
    }

    engine::World world;
    called* receiver = nullptr;
};

TEST_F(HostBridgeTest, AddgoldsTakesOnlyAWholeThirtyTwoBitAmount) {
    struct Case {
        const char* add;
        int start;
        int expected;
        bool accepted;
    };
    for (const Case c : {Case{"10", 100, 110, true}, Case{"-5", 100, 95, true}, Case{"+7", 100, 107, true},
                         Case{"0", 100, 100, true}, Case{"abc", 100, 100, false}, Case{"", 100, 100, false},
                         Case{"12x", 100, 100, false}, Case{" 12", 100, 100, false},
                         Case{"-", 100, 100, false}, Case{"+-3", 100, 100, false},
                         Case{"2147483648", 100, 100, false}, Case{"-2147483649", 100, 100, false},
                         Case{"2147483647", 0, INT_MAX, true}, Case{"-2147483648", 0, INT_MIN, true}}) {
        SCOPED_TRACE(std::string("\"") + c.add + "\"");
        InGameState_Script::golden = c.start;
        world.store().DeleteKey("golden");
        Menu::showmessage = 1;
        receiver->addgolds(c.add);
        EXPECT_EQ(InGameState_Script::golden, c.expected);
        EXPECT_EQ(Menu::showmessage, 0);  // the dialog closes whatever came
        // A valid reward is saved at once; a rejected one leaves the store alone.
        EXPECT_EQ(world.store().HasKey("golden"), c.accepted);
        if (c.accepted) {
            EXPECT_EQ(world.store().GetInt("golden"), c.expected);
        }
    }
}

TEST_F(HostBridgeTest, AddgoldsHoldsTheTotalAtTheLimitsInsteadOfWrapping) {
    struct Case {
        int start;
        const char* add;
        int expected;
    };
    for (const Case c : {Case{INT_MAX - 5, "10", INT_MAX}, Case{INT_MAX, "2147483647", INT_MAX},
                         Case{INT_MIN + 3, "-10", INT_MIN}, Case{INT_MIN, "-1", INT_MIN},
                         Case{INT_MAX, "-1", INT_MAX - 1}}) {
        SCOPED_TRACE(std::to_string(c.start) + " + " + c.add);
        InGameState_Script::golden = c.start;
        receiver->addgolds(c.add);
        EXPECT_EQ(InGameState_Script::golden, c.expected);
        EXPECT_EQ(world.store().GetInt("golden"), c.expected);
    }
}

TEST_F(HostBridgeTest, HostMessageReachesAddgoldsOnTheFrameLoop) {
    InGameState_Script::golden = 40;
    world.host().Post("Communicator", "addgolds", "25");
    EXPECT_EQ(InGameState_Script::golden, 40);  // queued until the next frame
    world.Frame(1.0f / 60.0f);
    EXPECT_EQ(InGameState_Script::golden, 65);
    EXPECT_FALSE(receiver->OnMessage("addgems", "25"));
    EXPECT_EQ(InGameState_Script::golden, 65);
}

TEST_F(HostBridgeTest, CommunicatorOutlivesASceneLoad) {
    world.CreateObject("scenery");
    world.scenes().Register(0, [](engine::World& w) { w.CreateObject("menu"); });
    world.scenes().LoadScene(0);
    world.Frame(1.0f / 60.0f);
    EXPECT_EQ(world.Find("scenery"), nullptr);
    ASSERT_NE(world.Find("menu"), nullptr);
    engine::GameObject* kept = world.Find("Communicator");
    ASSERT_NE(kept, nullptr);
    InGameState_Script::golden = 1;
    world.host().Post("Communicator", "addgolds", "2");
    world.Frame(1.0f / 60.0f);
    EXPECT_EQ(InGameState_Script::golden, 3);
}

}  // namespace
}  // namespace touchline::testing
