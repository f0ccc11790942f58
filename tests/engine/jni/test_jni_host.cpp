// The phone's host against a real Java VM: the game's calls reach the activity's static methods,
// and the activity's texts reach the frame loop, whatever thread they come on.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/core/world.hpp"
#include "engine/host/jni_host.hpp"
#include "engine/log/log.hpp"
#include "tests/engine/jni/java_activity.hpp"

namespace engine::test {
namespace {

// Writes down every text the host delivers to it.
struct Recorder : Component {
    std::vector<std::string> got;
    bool OnMessage(std::string_view method, std::string_view argument) override {
        if (method != "addgolds") return false;
        got.emplace_back(argument);
        return true;
    }
};

class JniHostTest : public ::testing::Test {
protected:
    JniHostTest() {
        activity.Reset();
        world.log().KeepRecent(64);
        recorder = &world.CreateObject("Communicator").AddComponent<Recorder>();
    }

    // Makes the world's host a JNI host, with the activity stand-in's name unless told otherwise.
    JniHost& UseHost(JniHost::Settings settings = ActivitySettings()) {
        auto host = std::make_unique<JniHost>(TestVm(), world.log(), std::move(settings));
        JniHost& ref = *host;
        world.SetHost(std::move(host));
        return ref;
    }

    JavaActivity activity;
    World world;
    Recorder* recorder = nullptr;
};

TEST_F(JniHostTest, CallsReachTheActivitysStaticMethodsByName) {
    JniHost& host = UseHost();
    EXPECT_EQ(host.activityClass(), TOUCHLINE_HOST_ACTIVITY_CLASS);
    host.CallStatic("callAD");
    host.CallStatic("callAD2");
    host.CallStatic("callAD");
    EXPECT_EQ(activity.Calls("callAD"), 2);
    EXPECT_EQ(activity.Calls("callAD2"), 1);
    EXPECT_EQ(world.log().errorCount(), 0u);
    EXPECT_TRUE(world.log().Contains(std::string("called ") + TOUCHLINE_HOST_ACTIVITY_CLASS + ".callAD2()"));
}

TEST_F(JniHostTest, WhatCannotBeCalledIsLoggedOnceAndTheGameGoesOn) {
    using namespace std::string_view_literals;
    const std::string ours = TOUCHLINE_HOST_ACTIVITY_CLASS;
    struct Case {
        const char* name;
        std::string activityClass;
        std::string_view method;
        const char* logged;
    };
    const Case cases[] = {
        {"no such class", "com.touchline.game.NoSuchActivity", "callAD"sv,
         "no class com.touchline.game.NoSuchActivity"},
        {"no such method", ours, "callAD3"sv, "no static void method callAD3()"},
        {"returns a value", ours, "callADWithResult"sv, "no static void method callADWithResult()"},
        {"not static", ours, "callADOnInstance"sv, "no static void method callADOnInstance()"},
        {"a zero byte in the name", ours, "callAD\0"sv, "no static void method callAD"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World w;
        w.log().KeepRecent(16);
        activity.Reset();
        auto owned =
            std::make_unique<JniHost>(TestVm(), w.log(), JniHost::Settings{c.activityClass, "C", "m"});
        JniHost& host = *owned;
        w.SetHost(std::move(owned));
        host.CallStatic(c.method);
        host.CallStatic(c.method);
        w.Frame(0.02f);
        EXPECT_EQ(w.log().errorCount(), 1u);
        EXPECT_TRUE(w.log().Contains(c.logged));
        EXPECT_EQ(activity.Calls("callAD"), 0);
        // The VM is left fit for the next call (under -Xcheck:jni it stops the program otherwise).
        EXPECT_FALSE(MainEnv().ExceptionCheck());
        host.CallStatic("callAD2");
        EXPECT_EQ(activity.Calls("callAD2"), c.activityClass == ours ? 1 : 0);
    }
}

TEST_F(JniHostTest, AJavaExceptionIsClearedAndLogged) {
    JniHost& host = UseHost();
    activity.Reset(/*throwOnAd=*/true);
    host.CallStatic("callAD");
    EXPECT_FALSE(MainEnv().ExceptionCheck());
    EXPECT_EQ(world.log().errorCount(), 1u);
    EXPECT_TRUE(world.log().Contains(".callAD() threw java.lang.IllegalStateException: no advert loaded"));
    host.CallStatic("callAD");  // it throws each time, and each time it is logged
    host.CallStatic("callAD2");
    EXPECT_EQ(activity.Calls("callAD"), 2);
    EXPECT_EQ(activity.Calls("callAD2"), 1);
    EXPECT_EQ(world.log().errorCount(), 2u);
}

TEST_F(JniHostTest, AThreadTheVmDoesNotKnowIsAttachedForTheCallOnly) {
    JniHost& host = UseHost();
    jint afterwards = JNI_OK;
    std::thread game([&] {
        void* env = nullptr;
        ASSERT_EQ(TestVm().GetEnv(&env, JNI_VERSION_1_6), JNI_EDETACHED);
        host.CallStatic("callAD");
        host.CallStatic("callAD2");
        afterwards = TestVm().GetEnv(&env, JNI_VERSION_1_6);
    });
    game.join();
    EXPECT_EQ(activity.Calls("callAD"), 1);
    EXPECT_EQ(activity.Calls("callAD2"), 1);
    EXPECT_EQ(afterwards, JNI_EDETACHED) << "a thread attached by the host is let go again";
    EXPECT_EQ(world.log().errorCount(), 0u);
}

TEST_F(JniHostTest, RewardsFromSeveralJavaThreadsArriveOnceEachAndInOrder) {
    JniHost& host = UseHost();
    constexpr int kThreads = 4;
    constexpr int kEach = 300;
    world.Frame(1.0f / 60);
    activity.StartSenders(kThreads, kEach);
    int frames = 0;
    bool overlapped = false;  // some arrived on the frame loop while others were still to come
    while (activity.SendersRunning()) {
        world.Frame(1.0f / 60);
        host.CallStatic("callAD2");  // the game keeps calling out meanwhile
        ++frames;
        const std::size_t got = recorder->got.size();
        if (got > 0 && got < static_cast<std::size_t>(kThreads * kEach)) overlapped = true;
        activity.FrameDone(static_cast<int>(got));
        ASSERT_LT(frames, 200000) << "the senders never finished: their texts do not arrive";
    }
    activity.JoinSenders();
    world.Frame(1.0f / 60);

    std::map<int, int> next;  // per sender, the amount expected next
    for (const std::string& text : recorder->got) {
        const int amount = std::stoi(text);
        const int sender = amount / 100000;
        ASSERT_GE(sender, 0);
        ASSERT_LT(sender, kThreads);
        ASSERT_EQ(amount % 100000, next[sender]) << "sender " << sender << " out of order or twice";
        ++next[sender];
    }
    for (int t = 0; t < kThreads; ++t) EXPECT_EQ(next[t], kEach) << "sender " << t;
    EXPECT_EQ(recorder->got.size(), static_cast<std::size_t>(kThreads * kEach));
    EXPECT_TRUE(overlapped);
    EXPECT_EQ(activity.Calls("callAD2"), frames);
    EXPECT_EQ(world.log().errorCount(), 0u);
}

TEST_F(JniHostTest, TextsAreReadFromTheirUtf16UnitsOrDropped) {
    using namespace std::string_literals;
    struct Case {
        const char* name;
        std::optional<std::u16string> sent;    // none: a null string
        std::optional<std::string> delivered;  // none: dropped with a log line
    };
    const Case cases[] = {
        {"an amount", u"250", "250"},
        {"a negative amount", u"-3", "-3"},
        {"an empty string", u"", ""},
        {"a zero unit inside", u"5\u00000"s,
         "5\0"
         "0"s},
        {"a two-byte character", u"\u00e9", "\xc3\xa9"},
        {"beyond the basic plane", u"\U0001F4B0", "\xf0\x9f\x92\xb0"},
        {"a lone high surrogate", u"1\xd800"s, std::nullopt},
        {"a lone low surrogate",
         u"\xdc00"
         "1"s,
         std::nullopt},
        {"a null string", std::nullopt, std::nullopt},
        {"too long", std::u16string(5000, u'9'), std::nullopt},
    };
    UseHost();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        recorder->got.clear();
        const std::size_t errorsBefore = world.log().errorCount();
        if (c.sent) {
            activity.Send(*c.sent);
        } else {
            activity.SendNull();
        }
        world.Frame(0.02f);
        if (c.delivered) {
            EXPECT_EQ(recorder->got, std::vector<std::string>{*c.delivered});
            EXPECT_EQ(world.log().errorCount(), errorsBefore);
        } else {
            EXPECT_TRUE(recorder->got.empty());
            EXPECT_EQ(world.log().errorCount(), errorsBefore + 1);
            EXPECT_TRUE(world.log().Contains("host: dropped"));
        }
    }
}

TEST_F(JniHostTest, TextsSentBeforeTheHostExistsWaitForIt) {
    activity.Send(u"7");
    activity.Send(u"\xd800");
    activity.SendFromAnotherThread(u"8");
    activity.Send(u"9");
    world.Frame(0.02f);
    EXPECT_TRUE(recorder->got.empty()) << "the desktop host knows nothing of Java";

    UseHost(ActivitySettings("Communicator", "addgolds"));
    EXPECT_TRUE(recorder->got.empty()) << "delivered on the frame loop, not when the host is made";
    world.Frame(0.02f);
    EXPECT_EQ(recorder->got, (std::vector<std::string>{"7", "8", "9"}));
    EXPECT_EQ(world.log().errorCount(), 1u);
    EXPECT_TRUE(
        world.log().Contains("dropped a string with a broken surrogate pair sent for Communicator.addgolds"));
}

// The native method returns nothing, so Java never learns that a text was not taken: none is
// dropped while the queue has room, however many come in one frame.
TEST_F(JniHostTest, ABurstOfRewardsLargerThanAFrameTakesAllArrives) {
    UseHost();
    const std::size_t burst = 2000;
    for (std::size_t i = 0; i < burst; ++i) activity.Send(u"1");
    world.Frame(0.02f);
    EXPECT_EQ(recorder->got.size(), HostBridge::kPerFrame);
    world.Frame(0.02f);
    EXPECT_EQ(recorder->got.size(), burst);
    EXPECT_EQ(world.log().errorCount(), 0u);
}

TEST_F(JniHostTest, TextsBeforeTheHostExistsAreBoundedAndWhatWasDroppedIsSaid) {
    const std::size_t sent = HostBridge::kMaxQueued + 10;
    for (std::size_t i = 0; i < sent; ++i) activity.Send(u"1");
    UseHost();
    for (std::size_t f = 0; f <= HostBridge::kMaxQueued / HostBridge::kPerFrame; ++f) world.Frame(0.02f);
    // The host's queue is full with them and the line that says how many more were dropped.
    EXPECT_EQ(recorder->got.size(), HostBridge::kMaxQueued - 1);
    EXPECT_EQ(world.log().errorCount(), 1u);
    EXPECT_TRUE(world.log().Contains("dropped 11 texts sent before the game was ready"));
}

TEST_F(JniHostTest, TextsGoToTheConfiguredReceiver) {
    UseHost(ActivitySettings("Elsewhere", "addgolds"));
    activity.Send(u"5");
    world.Frame(0.02f);
    EXPECT_TRUE(recorder->got.empty());
    EXPECT_TRUE(world.log().Contains("addgolds for Elsewhere found no receiver"));

    UseHost(ActivitySettings("Communicator", "addgolds"));
    activity.Send(u"6");
    world.Frame(0.02f);
    EXPECT_EQ(recorder->got, std::vector<std::string>{"6"});
}

}  // namespace
}  // namespace engine::test
