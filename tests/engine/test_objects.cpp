// Objects and components as the game reaches them: checked handles, lookups by name, tag and
// type, and objects kept across a scene load.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/world.hpp"
#include "engine/scene/scene_manager.hpp"
#include "journal.hpp"

using namespace engine;
using namespace engine::test;

namespace {

struct Base : Component {};
struct Derived : Base {};
struct Unrelated : Component {};

// A handle converts as a pointer does: to a base, never unchecked to a derived or unrelated kind.
static_assert(std::is_convertible_v<Ref<Derived>, Ref<Base>>);
static_assert(std::is_convertible_v<Ref<Derived>, Ref<Component>>);
static_assert(!std::is_convertible_v<Ref<Base>, Ref<Derived>>);
static_assert(!std::is_constructible_v<Ref<Derived>, Ref<Base>>);
static_assert(!std::is_constructible_v<Ref<Unrelated>, Ref<Base>>);
static_assert(!std::is_constructible_v<Ref<GameObject>, Ref<Component>>);

GameObject& Child(World& world, GameObject& parent, std::string name) {
    GameObject& child = world.CreateObject(std::move(name));
    child.transform().SetParent(&parent.transform());
    return child;
}

TEST(Handles, ReadEmptyAsSoonAsTheirTargetIsDestroyed) {
    World world;
    GameObject& parent = world.CreateObject("parent");
    GameObject& child = Child(world, parent, "child");
    GameObject& bystander = world.CreateObject("bystander");
    const Ref<GameObject> parentRef = &parent;
    const Ref<GameObject> childRef = &child;
    const Ref<Derived> childComponent = &child.AddComponent<Derived>();
    const Ref<Base> asBase = childComponent;
    const Ref<Base> bystanderComponent = &bystander.AddComponent<Base>();
    const Ref<GameObject> bystanderRef = &bystander;
    ASSERT_TRUE(parentRef && childRef && childComponent && asBase && bystanderComponent);
    EXPECT_EQ(asBase.get(), childComponent.get());

    // Destroying a component leaves its object; destroying an object takes its children along.
    world.Destroy(*bystanderComponent);
    EXPECT_FALSE(bystanderComponent);
    EXPECT_EQ(bystanderRef.get(), &bystander);
    world.Destroy(parent);
    for (const Ref<GameObject>* gone : {&parentRef, &childRef}) {
        EXPECT_FALSE(*gone);
        EXPECT_EQ(gone->get(), nullptr);
    }
    EXPECT_FALSE(childComponent);
    EXPECT_FALSE(asBase);

    world.Frame(0.02f);  // the memory goes now; the handles must stay empty
    EXPECT_FALSE(parentRef || childRef || childComponent || bystanderComponent);
    EXPECT_TRUE(bystanderRef);
    EXPECT_FALSE(Ref<GameObject>(nullptr));
}

TEST(Handles, AStaleHandleStaysEmptyWhenItsSlotIsReused) {
    World world;
    GameObject& first = world.CreateObject("first");
    const Ref<GameObject> stale = &first;
    const auto oldSlot = first.handleId().index;
    world.Destroy(first);
    world.Frame(0.02f);

    GameObject& second = world.CreateObject("second");
    ASSERT_EQ(second.handleId().index, oldSlot)
        << "the new object must reuse the slot for this to mean anything";
    EXPECT_FALSE(stale);
    EXPECT_EQ(Ref<GameObject>(&second).get(), &second);
}

TEST(Handles, AnObjectDestroyedInUpdateGetsNoMoreCallbacksAndGoesAtTheEndOfTheFrame) {
    Entries entries;
    World world;
    GameObject& killer = world.CreateObject("killer");
    GameObject& victim = world.CreateObject("victim");
    auto& hook = killer.AddComponent<Hook>();
    victim.AddComponent<Journal>(entries, "victim");  // added later, so it updates after the killer
    hook.update = [&] { world.Destroy(victim); };
    bool keptUntilTheEnd = false;
    hook.lateUpdate = [&] {
        keptUntilTheEnd = false;
        for (const auto& o : world.objects())
            keptUntilTheEnd = keptUntilTheEnd || (o.get() == &victim && o->destroyed());
    };
    Take(entries);

    world.Frame(0.02f);
    EXPECT_EQ(Take(entries), (Entries{"victim: start", "victim: disable", "victim: destroy"}));
    EXPECT_TRUE(keptUntilTheEnd);
    EXPECT_EQ(world.objects().size(), 1u);
}

// Objects for the lookups: "live" and "second" are the only active, undestroyed players.
class LookupTest : public ::testing::Test {
protected:
    void SetUp() override {
        live = &Player("live");
        Player("inactive").SetActive(false);
        world.Destroy(Player("destroyed"));
        GameObject& hiddenParent = world.CreateObject("hidden parent");
        hiddenParent.SetActive(false);
        Child(world, hiddenParent, "under inactive parent").SetTag("Player");
        second = &Player("second");
        world.CreateObject("referee").SetTag("Referee");
    }
    GameObject& Player(std::string name) {
        GameObject& o = world.CreateObject(std::move(name));
        o.SetTag("Player");
        return o;
    }

    World world;
    GameObject* live = nullptr;
    GameObject* second = nullptr;
};

TEST_F(LookupTest, FindByNameSkipsDestroyedAndInactiveObjects) {
    EXPECT_EQ(world.Find("live"), live);
    EXPECT_EQ(world.Find("second"), second);
    for (const char* hidden : {"inactive", "destroyed", "under inactive parent", "nobody"}) {
        EXPECT_EQ(world.Find(hidden), nullptr) << hidden;
    }
    // Of two with one name, the first made that still lives.
    GameObject& twin = world.CreateObject("live");
    world.Destroy(*live);
    EXPECT_EQ(world.Find("live"), &twin);
}

TEST_F(LookupTest, FindByTagSkipsDestroyedAndInactiveObjects) {
    EXPECT_EQ(world.FindWithTag("Player"), live);
    EXPECT_EQ(world.FindGameObjectsWithTag("Player"), (std::vector<GameObject*>{live, second}));
    EXPECT_EQ(world.FindWithTag("Keeper"), nullptr);
    EXPECT_TRUE(world.FindGameObjectsWithTag("Keeper").empty());

    world.Destroy(*live);
    EXPECT_EQ(world.FindWithTag("Player"), second);
    second->SetActive(false);
    EXPECT_EQ(world.FindWithTag("Player"), nullptr);
    EXPECT_TRUE(world.FindGameObjectsWithTag("Player").empty());
    EXPECT_EQ(world.FindWithTag("Referee"), world.Find("referee"));
}

TEST(Lookups, GetComponentMatchesTheTypeOrABaseAndFollowsAddedAndDestroyedOnes) {
    World world;
    GameObject& parent = world.CreateObject("parent");
    GameObject& child = Child(world, parent, "child");
    auto& derived = parent.AddComponent<Derived>();
    auto& base = parent.AddComponent<Base>();
    auto& inChild = child.AddComponent<Unrelated>();

    EXPECT_EQ(parent.GetComponent<Derived>(), &derived);
    EXPECT_EQ(parent.GetComponent<Base>(), &derived) << "the first that is one, in the order added";
    EXPECT_EQ(parent.GetComponent<Unrelated>(), nullptr);
    EXPECT_EQ(parent.GetComponentInChildren<Unrelated>(), &inChild);
    EXPECT_EQ(world.FindObjectOfType<Unrelated>(), &inChild);
    EXPECT_EQ(world.FindObjectsOfType<Base>(), (std::vector<Base*>{&derived, &base}));

    world.Destroy(derived);
    EXPECT_EQ(parent.GetComponent<Derived>(), nullptr);
    EXPECT_EQ(parent.GetComponent<Base>(), &base);
    EXPECT_EQ(world.FindObjectsOfType<Base>(), (std::vector<Base*>{&base}));
    child.SetActive(false);
    EXPECT_EQ(world.FindObjectOfType<Unrelated>(), nullptr);
    // Asked for before it was there, a component added later is found.
    auto& late = parent.AddComponent<Unrelated>();
    EXPECT_EQ(parent.GetComponent<Unrelated>(), &late);
}

// Whether an object is active in the hierarchy is asked each frame for every component, and is
// worked out again after any change above it: each step asks after the last has been answered.
TEST(Lookups, ActiveInHierarchyFollowsEveryChangeAboveTheObject) {
    World world;
    GameObject& root = world.CreateObject("root");
    GameObject& parent = Child(world, root, "parent");
    GameObject& object = Child(world, parent, "object");
    GameObject& elsewhere = world.CreateObject("elsewhere");
    elsewhere.SetActive(false);
    struct Step {
        const char* action;
        std::function<void()> run;
        bool active;
    };
    const Step steps[] = {
        {"as built", [] {}, true},
        {"the root deactivated", [&] { root.SetActive(false); }, false},
        {"the root activated", [&] { root.SetActive(true); }, true},
        {"moved under an inactive root", [&] { object.transform().SetParent(&elsewhere.transform()); },
         false},
        {"taken out to the top", [&] { object.transform().SetParent(nullptr); }, true},
        {"put back", [&] { object.transform().SetParent(&parent.transform()); }, true},
        {"the parent deactivated", [&] { parent.SetActive(false); }, false},
        {"the parent activated", [&] { parent.SetActive(true); }, true},
        {"the root destroyed", [&] { world.Destroy(root); }, false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.action);
        step.run();
        EXPECT_EQ(object.activeInHierarchy(), step.active);
        EXPECT_EQ(object.activeInHierarchy(), step.active) << "asked again";
    }
}

TEST(SceneLoads, KeptRootsSurviveWithTheirChildrenAndEverythingElseGoes) {
    Entries entries;
    World world;
    world.scenes().Register(1, [](World& w) { w.CreateObject("from the new scene"); });
    GameObject& keeper = world.CreateObject("keeper");
    Child(world, keeper, "keeper's child");
    keeper.AddComponent<Journal>(entries, "keeper");
    world.DontDestroyOnLoad(keeper);
    // Asked on a child, it keeps the child's root, and so the child.
    GameObject& viaChild = world.CreateObject("kept through its child");
    world.DontDestroyOnLoad(Child(world, viaChild, "asking child"));
    const Ref<GameObject> plain = &world.CreateObject("plain");
    Child(world, *plain, "plain's child");

    world.scenes().LoadScene(1);
    world.Frame(0.02f);
    for (const char* kept :
         {"keeper", "keeper's child", "kept through its child", "asking child", "from the new scene"}) {
        EXPECT_NE(world.Find(kept), nullptr) << kept;
    }
    EXPECT_FALSE(plain);
    EXPECT_EQ(world.Find("plain's child"), nullptr);
    EXPECT_EQ(world.objects().size(), 5u);

    Take(entries);
    world.Frame(0.02f);
    EXPECT_EQ(Take(entries), (Entries{"keeper: update", "keeper: late update", "keeper: gui layout",
                                      "keeper: gui repaint"}));
}

}  // namespace
