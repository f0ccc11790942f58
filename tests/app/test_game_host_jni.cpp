// The app's choice of host in a phone build: the Java activity over JNI, through the VM that
// loaded the game's library.
#include <gtest/gtest.h>
#include <jni.h>

#include "app/game_host.hpp"
#include "engine/core/world.hpp"
#include "game/host/called.hpp"
#include "game/host/communicator.hpp"
#include "game/match/in_game_state_script.hpp"
#include "game/process_statics.hpp"
#include "tests/engine/jni/java_activity.hpp"

extern "C" jint JNI_OnLoad(JavaVM* vm, void* reserved);

namespace touchline {
namespace {

// First in this file: the VM is kept for the rest of the process once Java has loaded the library
// (ctest runs each test in a process of its own).
TEST(GameHostJni, WithoutTheLoadingVmTheGameGoesOnWithTheDesktopHost) {
    engine::World world;
    world.log().KeepRecent(8);
    world.SetHost(MakeGameHost(world.log()));
    EXPECT_TRUE(world.log().Contains("no Java VM"));
    world.host().CallStatic("callAD");
    EXPECT_TRUE(world.log().Contains(std::string("host: ") + TOUCHLINE_HOST_ACTIVITY_CLASS + ".callAD()"));
}

TEST(GameHostJni, CallsReachTheActivityAndItsRewardReachesTheCommunicator) {
    ResetProcessStatics();
    engine::test::JavaActivity activity;
    activity.Reset();
    ASSERT_GE(JNI_OnLoad(&engine::test::TestVm(), nullptr), JNI_VERSION_1_6);

    engine::World world;
    world.log().KeepRecent(8);
    engine::GameObject& communicator = world.CreateObject("Communicator");
    communicator.AddComponent<Communicator>();
    communicator.AddComponent<called>();
    world.SetHost(MakeGameHost(world.log()));
    EXPECT_EQ(world.host().activityClass(), TOUCHLINE_HOST_ACTIVITY_CLASS);

    world.host().CallStatic("callAD2");
    EXPECT_EQ(activity.Calls("callAD2"), 1);
    EXPECT_EQ(activity.Calls("callAD"), 0);

    InGameState_Script::golden = 100;
    activity.Send(u"25");
    world.Frame(1.0f / 60.0f);
    EXPECT_EQ(InGameState_Script::golden, 125);
    EXPECT_EQ(world.log().errorCount(), 0u);
}

}  // namespace
}  // namespace touchline
