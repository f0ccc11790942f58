// The bridge to the app's host: outbound calls by name, inbound messages on the frame loop.
#include <gtest/gtest.h>

#include <algorithm>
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
#include "engine/store/store.hpp"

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

// A browser page that shows adverts itself takes the calls it knows; the reward panel then does
// not stand in for the rewarded advert. The calls it does not take are the desktop's as before.
TEST_F(HostBridgeTest, AnOutsideHostThatTakesTheRewardedAdvertLeavesNoRequestForThePanel) {
    struct Case {
        const char* name;
        std::vector<std::string> pageTakes;
        int panelRequests;
    };
    const Case cases[] = {
        {"no outside host", {}, 1},
        {"a page with both adverts", {"callAD", "callAD2"}, 0},
        {"a page with the plain advert only", {"callAD"}, 1},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.name);
        DesktopHost host(world.log(), "Activity");
        std::vector<std::string> offered;
        if (!tc.pageTakes.empty()) {
            host.SetOutsideHost([&](std::string_view method) {
                offered.emplace_back(method);
                return std::find(tc.pageTakes.begin(), tc.pageTakes.end(), method) != tc.pageTakes.end();
            });
        }
        host.CallStatic("callAD");
        host.CallStatic(host.reward().method);
        EXPECT_EQ(host.TakeRewardRequests(), tc.panelRequests);
        EXPECT_EQ(host.calls(), (std::vector<std::string>{"callAD", "callAD2"})) << "every call is recorded";
        if (!tc.pageTakes.empty()) {
            EXPECT_EQ(offered, (std::vector<std::string>{"callAD", "callAD2"}));
        }
    }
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

// Saves a running total, as the game's reward does.
struct Saver : Component {
    int total = 0;
    bool OnMessage(std::string_view, std::string_view argument) override {
        total += std::stoi(std::string(argument));
        world().store().SetInt("golden", total);
        return true;
    }
};

TEST_F(HostBridgeTest, AFrameOfMessagesIsSavedInOneCommit) {
    auto& saver = world.CreateObject("Communicator").AddComponent<Saver>();
    for (int i = 0; i < 1000; ++i) ASSERT_TRUE(world.host().Post("Communicator", "addgolds", "1"));
    const std::int64_t before = world.store().commits();
    world.Frame(0.02f);
    EXPECT_EQ(saver.total, 1000);
    EXPECT_EQ(world.store().GetInt("golden"), 1000);
    EXPECT_EQ(world.store().commits(), before + 1);
    world.Frame(0.02f);
    EXPECT_EQ(world.store().commits(), before + 1) << "a frame with no messages writes nothing";
}

// A burst larger than a frame takes waits for the next frames instead of being dropped.
TEST_F(HostBridgeTest, MoreMessagesThanAFrameTakesArriveOverTheNextFrames) {
    auto& saver = world.CreateObject("Communicator").AddComponent<Saver>();
    const int burst = static_cast<int>(HostBridge::kPerFrame) * 2 + 100;
    for (int i = 0; i < burst; ++i) ASSERT_TRUE(world.host().Post("Communicator", "addgolds", "1"));
    const std::int64_t before = world.store().commits();
    for (const int expected : {1024, 2048, burst, burst}) {
        world.Frame(0.02f);
        EXPECT_EQ(saver.total, expected);
    }
    EXPECT_EQ(world.store().commits(), before + 3) << "one commit a frame that delivered";
    EXPECT_EQ(world.log().errorCount(), 0u);
}

TEST_F(HostBridgeTest, AFullQueueRefusesTheNewestAndSaysHowMany) {
    auto& saver = world.CreateObject("Communicator").AddComponent<Saver>();
    for (std::size_t i = 0; i < HostBridge::kMaxQueued; ++i) {
        ASSERT_TRUE(world.host().Post("Communicator", "addgolds", "1"));
    }
    EXPECT_FALSE(world.host().Post("Communicator", "addgolds", "1000"));
    EXPECT_FALSE(world.host().Post("Communicator", "addgolds", "1000"));
    world.Frame(0.02f);
    EXPECT_EQ(world.log().errorCount(), 1u);
    EXPECT_TRUE(world.log().Contains("dropped 2 messages"));
    EXPECT_FALSE(world.log().Contains("was told")) << "nothing told the host";
    // Room again as soon as a frame has taken some.
    EXPECT_TRUE(world.host().Post("Communicator", "addgolds", "5"));
    for (std::size_t f = 0; f < HostBridge::kMaxQueued / HostBridge::kPerFrame + 1; ++f) world.Frame(0.02f);
    EXPECT_EQ(saver.total, static_cast<int>(HostBridge::kMaxQueued) + 5) << "every accepted one arrives";
    EXPECT_EQ(world.log().errorCount(), 1u);
}

TEST_F(HostBridgeTest, NamesFromTheHostAreLoggedOnOneShortLine) {
    const std::string object = "Communicator\nerror: forged line" + std::string(5000, 'x');
    world.host().Post(object, "add\x1b[31mgolds\r", "1");
    world.Frame(0.02f);
    ASSERT_EQ(world.log().errorCount(), 1u);
    const std::string& line = world.log().recent().back().text;
    EXPECT_EQ(line.find('\n'), std::string::npos);
    EXPECT_EQ(line.find('\x1b'), std::string::npos);
    EXPECT_EQ(line.find('\r'), std::string::npos);
    EXPECT_NE(line.find("add\\x1b[31mgolds\\r"), std::string::npos) << line;
    EXPECT_NE(line.find("Communicator\\nerror: forged line"), std::string::npos) << line;
    EXPECT_LT(line.size(), 300u);
    EXPECT_NE(line.find(std::to_string(object.size()) + " bytes"), std::string::npos)
        << "the cut says how long it was";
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
