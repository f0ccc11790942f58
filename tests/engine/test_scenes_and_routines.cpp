// Scene loads, and routines that wait across frames. Background loads have their own file.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/world.hpp"
#include "engine/log/log.hpp"
#include "engine/scene/routines.hpp"
#include "engine/scene/scene_manager.hpp"
#include "journal.hpp"

using namespace engine;
using namespace engine::test;

namespace {

constexpr int kFrontEnd = 0;
constexpr int kMatch = 1;
constexpr int kUnknown = 7;

// The two scenes, each one object; the front end is loaded.
class SceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        world.log().KeepRecent(32);
        world.scenes().Register(kFrontEnd, [](World& w) { w.CreateObject("menu"); });
        world.scenes().Register(kMatch, [](World& w) { w.CreateObject("pitch"); });
        world.scenes().LoadScene(kFrontEnd);
        world.Frame(kDt);
        ASSERT_NE(world.Find("menu"), nullptr);
    }
    // The scene is active and only its own object is there.
    bool Showing(int scene) {
        const bool match = scene == kMatch;
        return world.scenes().activeScene() == scene && (world.Find("pitch") != nullptr) == match &&
               (world.Find("menu") != nullptr) != match;
    }

    static constexpr float kDt = 1.0f / 60.0f;
    World world;
};

TEST_F(SceneTest, LoadSceneIsAppliedAtTheEndOfTheFrameThatAsks) {
    GameObject& menu = *world.Find("menu");
    auto& hook = menu.AddComponent<Hook>();
    std::vector<std::string> seen;
    hook.update = [&] { world.scenes().LoadScene(kMatch); };
    hook.lateUpdate = [&] {
        seen.push_back(Showing(kFrontEnd) ? "late update: front end" : "late update: other");
    };
    world.Frame(kDt);
    EXPECT_EQ(seen, std::vector<std::string>{"late update: front end"});
    EXPECT_TRUE(Showing(kMatch));

    // Asked between frames, it waits for the end of the next one.
    world.scenes().LoadScene(kFrontEnd);
    EXPECT_TRUE(Showing(kMatch));
    world.Frame(kDt);
    EXPECT_TRUE(Showing(kFrontEnd));
}

TEST_F(SceneTest, AnUnknownSceneIsLoggedAndIgnored) {
    for (const bool async : {false, true}) {
        SCOPED_TRACE(async ? "in the background" : "now");
        const std::size_t errorsBefore = world.log().errorCount();
        std::shared_ptr<AsyncOperation> op;
        if (async) {
            op = world.scenes().LoadSceneAsync(kUnknown);
        } else {
            world.scenes().LoadScene(kUnknown);
        }
        EXPECT_EQ(world.log().errorCount(), errorsBefore + 1);
        EXPECT_TRUE(world.log().Contains("no scene with index 7"));
        for (int i = 0; i < 20; ++i) world.Frame(kDt);
        EXPECT_TRUE(Showing(kFrontEnd));
        EXPECT_FALSE(op && op->isDone);
    }
}

// Writes the frame number each time it wakes.
using Frames = std::vector<std::uint64_t>;

Routine NextFrameThrice(World& world, Frames& woke) {
    for (int i = 0; i < 3; ++i) {
        co_await NextFrame{};
        woke.push_back(world.time().frameCount);
    }
}

Routine EndOfFrameThrice(World& world, Frames& woke) {
    for (int i = 0; i < 3; ++i) {
        co_await EndOfFrame{};
        woke.push_back(world.time().frameCount);
    }
}

Routine HalfSecondTwice(World& world, Frames& woke) {
    for (int i = 0; i < 2; ++i) {
        co_await WaitForSeconds(0.5f);
        woke.push_back(world.time().frameCount);
    }
}

struct WaitCase {
    const char* name;
    std::function<Routine(World&, Frames&)> routine;
    Frames wakes;
};

TEST(Routines, ResumeWhenTheirWaitIsOver) {
    // Started in the Update of frame 1, at 0.1 s a frame.
    const WaitCase cases[] = {
        {"next frame: after Update of each later frame", NextFrameThrice, {2, 3, 4}},
        {"end of frame: this frame's end first", EndOfFrameThrice, {1, 2, 3}},
        {"half a second: 0.6 s, then 1.1 s", HalfSecondTwice, {6, 11}},
    };
    for (const WaitCase& tc : cases) {
        SCOPED_TRACE(tc.name);
        World world;
        Frames woke;
        auto& hook = world.CreateObject("owner").AddComponent<Hook>();
        hook.update = [&] {
            if (world.time().frameCount == 1) world.routines().Start(hook, tc.routine(world, woke));
        };
        for (int i = 0; i < 15; ++i) world.Frame(0.1f);
        EXPECT_EQ(woke, tc.wakes);
        EXPECT_EQ(world.routines().count(), 0u) << "a finished routine is let go";
    }
}

TEST(Routines, RunAtOnceUpToTheirFirstWait) {
    World world;
    Frames woke;
    auto& owner = world.CreateObject("owner").AddComponent<Hook>();
    const auto routine = [](Frames& out) -> Routine {
        out.push_back(0);
        co_await NextFrame{};
        out.push_back(1);
    };
    world.routines().Start(owner, routine(woke));
    EXPECT_EQ(woke, Frames{0});
}

// Its destructor runs when the routine's frame is freed.
struct Guard {
    bool* freed;
    ~Guard() { *freed = true; }
};

Routine Forever(Frames& woke, bool& freed) {
    const Guard guard{&freed};
    for (;;) {
        co_await NextFrame{};
        woke.push_back(0);
    }
}

struct OwnerEndCase {
    const char* name;
    std::function<void(World&, Component&)> end;
};

TEST(Routines, StopForGoodWhenTheirOwnerIsDestroyed) {
    const OwnerEndCase cases[] = {
        {"the component destroyed", [](World& w, Component& c) { w.Destroy(c); }},
        {"its object destroyed", [](World& w, Component& c) { w.Destroy(c.gameObject()); }},
        {"a scene load, at the end of the frame",
         [](World& w, Component&) {
             w.scenes().LoadScene(0);
             w.Frame(0.02f);
         }},
    };
    for (const OwnerEndCase& tc : cases) {
        SCOPED_TRACE(tc.name);
        World world;
        world.scenes().Register(0, [](World&) {});
        Frames woke;
        bool freed = false;
        auto& owner = world.CreateObject("owner").AddComponent<Hook>();
        world.routines().Start(owner, Forever(woke, freed));
        world.Frame(0.02f);
        world.Frame(0.02f);
        ASSERT_EQ(woke.size(), 2u);

        tc.end(world, owner);
        const std::size_t wokeBeforeTheEnd = woke.size();
        for (int i = 0; i < 3; ++i) world.Frame(0.02f);
        EXPECT_EQ(woke.size(), wokeBeforeTheEnd) << "it never wakes again";
        EXPECT_TRUE(freed);
    }
}

}  // namespace
