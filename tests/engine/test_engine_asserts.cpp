// The engine's invariant checks: in builds that keep them, breaking one stops the program with
// the condition that failed; in builds without them, the same misuse still leaves the engine's
// state whole.
#include <gtest/gtest.h>

#include "engine/core/handle.hpp"
#include "engine/core/world.hpp"

using namespace engine;

namespace {

struct Target : Object {};

#if defined(TOUCHLINE_ASSERTS)

TEST(EngineAssertsDeathTest, ReleasingAHandleTwiceStops) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    HandleTable table;
    Target target;
    const HandleTable::Id id = table.Acquire(&target);
    table.Release(id);
    EXPECT_DEATH(table.Release(id), "engine assertion failed: Resolve\\(id\\) != nullptr");
}

TEST(EngineAssertsDeathTest, AnIdFromNoTableStops) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    HandleTable table;
    EXPECT_DEATH(table.Resolve({5, 1}), "engine assertion failed: id.index < slots_.size\\(\\)");
}

// A frame run from a component's update would free what the outer frame is still walking.
struct RunsAFrame : Component {
    void Update() override { world().Frame(0.0f); }
};

TEST(EngineAssertsDeathTest, AFrameInsideAFrameStops) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    World world;
    world.CreateObject("impatient").AddComponent<RunsAFrame>();
    EXPECT_DEATH(world.Frame(0.0f), "engine assertion failed: !inFrame_");
}

TEST(EngineAssertsDeathTest, AComponentForADestroyedObjectStops) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    World world;
    GameObject& gone = world.CreateObject("gone");
    world.Destroy(gone);
    EXPECT_DEATH(gone.AddComponent<RunsAFrame>(), "engine assertion failed: !destroyed_");
}

#else

TEST(EngineAsserts, ReleasingAHandleTwiceFreesItsSlotOnce) {
    HandleTable table;
    Target first;
    Target second;
    Target third;
    const HandleTable::Id id = table.Acquire(&first);
    table.Release(id);
    table.Release(id);
    // Freed twice, the slot would be handed to both new targets.
    const HandleTable::Id a = table.Acquire(&second);
    const HandleTable::Id b = table.Acquire(&third);
    EXPECT_NE(a.index, b.index);
    EXPECT_EQ(table.Resolve(a), &second);
    EXPECT_EQ(table.Resolve(b), &third);
    EXPECT_EQ(table.Resolve(id), nullptr);
}

TEST(EngineAsserts, AnIdFromNoTableReadsEmpty) {
    HandleTable table;
    EXPECT_EQ(table.Resolve({5, 1}), nullptr);
}

#endif

}  // namespace
