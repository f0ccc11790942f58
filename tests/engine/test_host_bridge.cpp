// The bridge to the app's host: outbound calls by name, inbound messages on the frame loop.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/core/world.hpp"
#include "engine/host/host_bridge.hpp"
#include "engine/log/log.hpp"

using namespace engine;

namespace {

// Writes down every message, with the frame and thread it came on.
struct Receiver : Component {
    bool accepts = true;
    std::vector<std::string> got;
    std::vector<std::uint64_t> frames;
    std::vector<std::thread::id> threads;

    bool OnMessage(std::string_view method, std::string_view argument) override {
        got.push_back(std::string(method) + "(" + std::string(argument) + ")");
        frames.push_back(world().time().frameCount);
        threads.push_back(std::this_thread::get_id());
        return accepts;
    }
};

class HostBridgeTest : public ::testing::Test {
protected:
    HostBridgeTest() { world.log().KeepRecent(32); }

    World world;
};

TEST_F(HostBridgeTest, DesktopHostLogsTheStaticMethodOfTheConfiguredClass) {
    auto host = std::make_unique<DesktopHost>(world.log(), "org.example.GameActivity");
    DesktopHost& desktop = *host;
    world.SetHost(std::move(host));
    world.host().CallStatic("showInterstitial");
    world.host().CallStatic("rate");
    EXPECT_EQ(world.host().activityClass(), "org.example.GameActivity");
    EXPECT_EQ(desktop.calls(), (std::vector<std::string>{"showInterstitial", "rate"}));
    EXPECT_TRUE(world.log().Contains("org.example.GameActivity.showInterstitial()"));
    EXPECT_TRUE(world.log().Contains("org.example.GameActivity.rate()"));
    EXPECT_EQ(world.log().errorCount(), 0u);
}

TEST_F(HostBridgeTest, MessagesFromAnotherThreadWaitForTheFrameLoop) {
    auto& receiver = world.CreateObject("Communicator").AddComponent<Receiver>();
    world.Frame(0.02f);
    std::thread host([this] {
        world.host().Post("Communicator", "addgolds", "50");
        world.host().Post("Communicator", "closeDialog", "");
    });
    host.join();
    EXPECT_TRUE(receiver.got.empty()) << "nothing arrives between frames";

    world.Frame(0.02f);
    EXPECT_EQ(receiver.got, (std::vector<std::string>{"addgolds(50)", "closeDialog()"}));
    EXPECT_EQ(receiver.frames, (std::vector<std::uint64_t>{2, 2}));
    for (const std::thread::id id : receiver.threads) EXPECT_EQ(id, std::this_thread::get_id());
    world.Frame(0.02f);
    EXPECT_EQ(receiver.got.size(), 2u) << "each message is delivered once";
    EXPECT_EQ(world.log().errorCount(), 0u);
}

TEST_F(HostBridgeTest, AProblemTheHostPostsIsLoggedOnTheFrameLoopInItsPlace) {
    auto& receiver = world.CreateObject("Communicator").AddComponent<Receiver>();
    std::thread host([this] {
        world.host().Post("Communicator", "addgolds", "1");
        world.host().PostError("host: dropped a broken text");
        world.host().Post("Communicator", "addgolds", "2");
    });
    host.join();
    EXPECT_EQ(world.log().errorCount(), 0u) << "the host's thread writes no log";
    world.Frame(0.02f);
    EXPECT_EQ(receiver.got, (std::vector<std::string>{"addgolds(1)", "addgolds(2)"}));
    ASSERT_EQ(world.log().errorCount(), 1u);
    EXPECT_EQ(world.log().recent().back().text, "host: dropped a broken text");
    world.Frame(0.02f);
    EXPECT_EQ(world.log().errorCount(), 1u) << "logged once";
}

struct LostCase {
    const char* name;
    std::function<void(Receiver&)> spoil;
    bool heard;  // the component got it, and said it was not for it
};

TEST(HostBridgeLost, AMessageNobodyTakesIsLoggedWithItsTarget) {
    const LostCase cases[] = {
        {"no object of that name", [](Receiver& r) { r.gameObject().SetName("Elsewhere"); }, false},
        {"the object inactive", [](Receiver& r) { r.gameObject().SetActive(false); }, false},
        {"the component disabled", [](Receiver& r) { r.SetEnabled(false); }, false},
        {"the component declines", [](Receiver& r) { r.accepts = false; }, true},
    };
    for (const LostCase& tc : cases) {
        SCOPED_TRACE(tc.name);
        World world;
        world.log().KeepRecent(8);
        auto& receiver = world.CreateObject("Communicator").AddComponent<Receiver>();
        tc.spoil(receiver);
        world.host().Post("Communicator", "addgolds", "50");
        world.Frame(0.02f);
        EXPECT_EQ(receiver.got.size(), tc.heard ? 1u : 0u);
        EXPECT_EQ(world.log().errorCount(), 1u);
        EXPECT_TRUE(world.log().Contains("addgolds for Communicator"));
    }
}

}  // namespace
