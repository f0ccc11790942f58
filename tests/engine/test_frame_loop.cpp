// The order of one frame, the fixed physics steps inside it, and which components get callbacks.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/world.hpp"
#include "engine/physics/collider.hpp"
#include "engine/scene/routines.hpp"
#include "journal.hpp"

using namespace engine;
using namespace engine::test;

namespace {

Routine EveryFrame(Journal& journal) {
    for (;;) {
        co_await NextFrame{};
        journal.Write("routine next frame");
    }
}

Routine EveryEndOfFrame(Journal& journal) {
    for (;;) {
        co_await EndOfFrame{};
        journal.Write("routine end of frame");
    }
}

// Also starts a routine of each kind when it starts.
struct RoutineJournal : Journal {
    using Journal::Journal;
    void Start() override {
        Journal::Start();
        world().routines().Start(*this, EveryFrame(*this));
        world().routines().Start(*this, EveryEndOfFrame(*this));
    }
};

// A static trigger with a capsule standing in it, so that every physics step reports to the
// trigger's components.
GameObject& TriggerWithSomethingInside(World& world) {
    GameObject& trigger = world.CreateObject("trigger");
    auto& box = trigger.AddComponent<BoxCollider>();
    box.size = Vec3(4.0f);
    box.isTrigger = true;
    box.isStatic = true;
    world.CreateObject("visitor").AddComponent<CapsuleCollider>();
    return trigger;
}

class FrameLoopTest : public ::testing::Test {
protected:
    Entries entries;
    World world;
};

TEST_F(FrameLoopTest, OneFrameRunsItsStepsInOrder) {
    TriggerWithSomethingInside(world).AddComponent<RoutineJournal>(entries, "");
    EXPECT_EQ(Take(entries), (Entries{"awake", "enable"}));

    // 0.05 s takes two physics steps; the routines started in Start wait for the next frame, but
    // the end of this frame is still ahead of them.
    world.Frame(0.05f);
    EXPECT_EQ(Take(entries), (Entries{"start", "physics step", "physics step", "update", "late update",
                                      "gui layout", "gui repaint", "routine end of frame"}));

    // The 0.01 s left over makes three steps of the next 0.05 s.
    world.Frame(0.05f);
    EXPECT_EQ(Take(entries),
              (Entries{"physics step", "physics step", "physics step", "update", "routine next frame",
                       "late update", "gui layout", "gui repaint", "routine end of frame"}));
}

struct StepCase {
    const char* name;
    std::vector<float> frameTimes;
    std::vector<long> stepsPerFrame;
};

TEST(FrameLoopPhysics, StepsFollowTheElapsedTime) {
    const StepCase cases[] = {
        {"long frames carry their remainder", {0.05f, 0.05f, 0.05f, 0.05f}, {2, 3, 2, 3}},
        {"60 Hz makes 5 steps in 6 frames", std::vector<float>(6, 1.0f / 60.0f), {0, 1, 1, 1, 1, 1}},
        {"one step a frame at 50 Hz", std::vector<float>(5, 0.02f), {1, 1, 1, 1, 1}},
        // 150 steps' worth: a cap far above five would still show.
        {"a 3 s stall is capped at 5 steps and the rest dropped", {3.0f, 0.01f, 0.01f}, {5, 0, 1}},
    };
    for (const StepCase& tc : cases) {
        SCOPED_TRACE(tc.name);
        Entries steps;
        World world;
        TriggerWithSomethingInside(world).AddComponent<Journal>(steps, "");
        Take(steps);

        std::vector<long> counted;
        for (const float dt : tc.frameTimes) {
            world.Frame(dt);
            const Entries frame = Take(steps);
            counted.push_back(std::count(frame.begin(), frame.end(), "physics step"));
        }
        EXPECT_EQ(counted, tc.stepsPerFrame);
    }
}

TEST_F(FrameLoopTest, StartRunsOnceAndComponentsAddedInUpdateStartNextFrame) {
    GameObject& host = world.CreateObject("host");
    host.AddComponent<Journal>(entries, "first");
    bool added = false;
    host.AddComponent<Hook>().update = [&] {
        if (added) return;
        added = true;
        host.AddComponent<Journal>(entries, "late comer");
    };
    Take(entries);

    world.Frame(0.01f);
    EXPECT_EQ(Take(entries),
              (Entries{"first: start", "first: update", "late comer: awake", "late comer: enable",
                       "first: late update", "first: gui layout", "first: gui repaint"}));
    world.Frame(0.01f);
    world.Frame(0.01f);
    const Entries later = Take(entries);
    EXPECT_EQ(std::count(later.begin(), later.end(), "first: start"), 0);
    EXPECT_EQ(std::count(later.begin(), later.end(), "late comer: start"), 1);
    EXPECT_EQ(later.front(), "late comer: start") << "it starts before anyone's update";
    EXPECT_EQ(std::count(later.begin(), later.end(), "late comer: update"), 2);
}

// The three ways to keep a component out of the frame loop, and how each is undone.
struct HiddenCase {
    const char* name;
    std::function<Journal&(World&, Entries&)> addHidden;
    std::function<void(Journal&)> show;
    Entries atAdd;
};

TEST(FrameLoopHidden, HiddenComponentsGetNoCallbacksUntilShown) {
    const HiddenCase cases[] = {
        {"a disabled component",
         [](World& w, Entries& e) -> Journal& {
             auto& j = w.CreateObject("o").AddComponent<Journal>(e, "");
             j.SetEnabled(false);
             return j;
         },
         [](Journal& j) { j.SetEnabled(true); },
         {"awake", "enable", "disable"}},
        {"a component on an inactive object",
         [](World& w, Entries& e) -> Journal& {
             GameObject& o = w.CreateObject("o");
             o.SetActive(false);
             return o.AddComponent<Journal>(e, "");
         },
         [](Journal& j) { j.gameObject().SetActive(true); },
         {"awake"}},
        {"a component under an inactive parent",
         [](World& w, Entries& e) -> Journal& {
             GameObject& parent = w.CreateObject("parent");
             parent.SetActive(false);
             GameObject& child = w.CreateObject("child");
             child.transform().SetParent(&parent.transform());
             return child.AddComponent<Journal>(e, "");
         },
         [](Journal& j) { j.transform().parent()->gameObject().SetActive(true); },
         {"awake"}},
    };
    for (const HiddenCase& tc : cases) {
        SCOPED_TRACE(tc.name);
        Entries entries;
        World world;
        Journal& hidden = tc.addHidden(world, entries);
        EXPECT_EQ(Take(entries), tc.atAdd);
        for (int i = 0; i < 3; ++i) world.Frame(0.05f);
        EXPECT_EQ(Take(entries), Entries{});

        tc.show(hidden);
        EXPECT_EQ(Take(entries), Entries{"enable"});
        world.Frame(0.05f);
        EXPECT_EQ(Take(entries), (Entries{"start", "update", "late update", "gui layout", "gui repaint"}));
    }
}

struct LivenessStep {
    const char* action;
    std::function<void()> run;
    Entries heard;
};

TEST_F(FrameLoopTest, EnableAndDisableFollowWhetherAComponentIsLive) {
    GameObject& parent = world.CreateObject("parent");
    GameObject& child = world.CreateObject("child");
    child.transform().SetParent(&parent.transform());
    parent.AddComponent<Journal>(entries, "p");
    auto& c = child.AddComponent<Journal>(entries, "c");
    Take(entries);

    const LivenessStep steps[] = {
        {"disable the component", [&] { c.SetEnabled(false); }, {"c: disable"}},
        {"disable it again", [&] { c.SetEnabled(false); }, {}},
        {"deactivate its object while it is disabled", [&] { child.SetActive(false); }, {}},
        {"enable it on the inactive object", [&] { c.SetEnabled(true); }, {}},
        {"activate the object", [&] { child.SetActive(true); }, {"c: enable"}},
        {"deactivate the parent", [&] { parent.SetActive(false); }, {"p: disable", "c: disable"}},
        {"deactivate the object under the inactive parent", [&] { child.SetActive(false); }, {}},
        {"activate the parent while the object stays inactive",
         [&] { parent.SetActive(true); },
         {"p: enable"}},
        {"activate the object", [&] { child.SetActive(true); }, {"c: enable"}},
        {"destroy the component", [&] { world.Destroy(c); }, {"c: disable", "c: destroy"}},
    };
    for (const LivenessStep& step : steps) {
        step.run();
        EXPECT_EQ(Take(entries), step.heard) << step.action;
    }
}

}  // namespace
