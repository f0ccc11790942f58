// The desktop's reward panel: opened by the rewarded-advert call, counting down over the game,
// then one reward through the host's inbound queue; closed early, none.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/world.hpp"
#include "engine/gui/gui.hpp"
#include "engine/host/desktop_reward_panel.hpp"
#include "engine/host/host_bridge.hpp"
#include "engine/input/input.hpp"
#include "engine/log/log.hpp"
#include "engine/scene/scene_manager.hpp"
#include "tests/support/frames.hpp"

using namespace engine;

namespace {

constexpr float kDt = 1.0f / 60.0f;

// What the host delivered to the "Communicator" object.
struct Rewards : Component {
    std::vector<std::string> got;
    bool OnMessage(std::string_view method, std::string_view argument) override {
        got.push_back(std::string(method) + "(" + std::string(argument) + ")");
        return true;
    }
};

// A button of the scene under the panel, and whether it saw Escape or a click.
struct SceneControls : Component {
    int clicks = 0;
    int escapes = 0;
    void Update() override {
        if (world().input().GetKeyDown(KeyCode::Escape)) ++escapes;
    }
    void OnGUI() override {
        if (world().gui().Button({0, 0, 1280, 720}, "under")) ++clicks;
    }
};

class RewardPanelTest : public ::testing::Test {
public:
    RewardPanelTest() {
        world.log().KeepRecent(64);
        world.screen() = {1280, 720};
        panel = DesktopRewardPanel::Install(world, "Communicator", "addgolds");
        world.scenes().Register(
            0, [this](World& w) { scene = &w.CreateObject("menu").AddComponent<SceneControls>(); });
        world.scenes().LoadScene(0);
        GameObject& communicator = world.CreateObject("Communicator");
        world.DontDestroyOnLoad(communicator);
        rewards = &communicator.AddComponent<Rewards>();
        world.Frame(kDt);
    }
    DesktopHost& host() { return static_cast<DesktopHost&>(world.host()); }
    void Frames(int n) { touchline::testing::StepFrames(world, n, kDt); }
    // A tap on the centre of a top-left rect: pressed in one frame, released in the next.
    void Tap(const ScreenRect& r) {
        const Vec2 at = FlipY(Vec2(r.x + r.width / 2, r.y + r.height / 2), 720.0f);
        world.input().PointerDown(0, at);
        world.Frame(kDt);
        world.input().PointerUp(0, at);
        world.Frame(kDt);
    }
    bool Shows(const std::string& text) const { return world.gui().drawList().FindText(text) != nullptr; }

    World world;
    DesktopRewardPanel* panel = nullptr;
    SceneControls* scene = nullptr;
    Rewards* rewards = nullptr;
};

TEST_F(RewardPanelTest, TheRewardedCallOpensAPanelThatCountsDownAndSendsOneReward) {
    ASSERT_NE(panel, nullptr);
    host().CallStatic("callAD");
    Frames(2);
    EXPECT_FALSE(panel->isOpen()) << "the plain advert call is only logged";

    host().CallStatic("callAD2");
    world.Frame(kDt);
    ASSERT_TRUE(panel->isOpen());
    world.Frame(kDt);
    EXPECT_TRUE(Shows("Reward (desktop): +100 gold in 3..."));
    EXPECT_TRUE(Shows("The desktop's stand-in for a rewarded advert"));
    EXPECT_TRUE(Shows("Close (no reward)"));
    Frames(120);
    EXPECT_TRUE(Shows("Reward (desktop): +100 gold in 1..."));
    EXPECT_TRUE(rewards->got.empty());

    int framesToReward = 122;
    while (rewards->got.empty() && framesToReward < 400) {
        world.Frame(kDt);
        ++framesToReward;
    }
    EXPECT_NEAR(framesToReward, 181, 2) << "three seconds";
    EXPECT_FALSE(panel->isOpen());
    Frames(300);
    EXPECT_EQ(rewards->got, std::vector<std::string>{"addgolds(100)"}) << "exactly one";
    EXPECT_FALSE(Shows("Close (no reward)"));
    EXPECT_EQ(world.log().errorCount(), 0u);
}

struct EarlyCloseCase {
    const char* name;
    std::function<void(RewardPanelTest&)> close;
};

TEST_F(RewardPanelTest, ClosedEarlyItSendsNothingAndTheSceneUnderneathSeesNothing) {
    const EarlyCloseCase cases[] = {
        {"its button", [](RewardPanelTest& t) { t.Tap(t.panel->CloseButtonRect()); }},
        {"Escape",
         [](RewardPanelTest& t) {
             t.world.input().KeyDown(KeyCode::Escape);
             t.Frames(1);
             t.world.input().KeyUp(KeyCode::Escape);
             t.Frames(1);
         }},
        {"Enter",
         [](RewardPanelTest& t) {
             t.world.input().KeyDown(KeyCode::Return);
             t.Frames(1);
             t.world.input().KeyUp(KeyCode::Return);
             t.Frames(1);
         }},
    };
    for (const EarlyCloseCase& tc : cases) {
        SCOPED_TRACE(tc.name);
        rewards->got.clear();
        host().CallStatic("callAD2");
        Frames(30);
        ASSERT_TRUE(panel->isOpen());
        tc.close(*this);
        EXPECT_FALSE(panel->isOpen());
        Frames(300);
        EXPECT_TRUE(rewards->got.empty());
        EXPECT_EQ(scene->clicks, 0) << "the press was the panel's";
        EXPECT_EQ(scene->escapes, 0) << "Escape closed the panel, not the page under it";
    }
}

TEST_F(RewardPanelTest, PressesAnywhereOnTheScreenAreThePanelsWhileItShows) {
    host().CallStatic("callAD2");
    Frames(2);
    Tap({100, 100, 10, 10});
    EXPECT_EQ(scene->clicks, 0);
    EXPECT_TRUE(panel->isOpen()) << "only its button closes it";
    // It draws over the scene: its commands come after the scene's.
    const DrawList& list = world.gui().drawList();
    const DrawCommand* under = list.FindText("under");
    const DrawCommand* over = list.FindText("Close (no reward)");
    ASSERT_NE(under, nullptr);
    ASSERT_NE(over, nullptr);
    EXPECT_LT(under, over);

    Frames(200);
    ASSERT_FALSE(panel->isOpen());
    Tap({100, 100, 10, 10});
    EXPECT_EQ(scene->clicks, 1) << "with the panel gone, the scene's button works again";
}

TEST_F(RewardPanelTest, ASecondRequestWhileOpenDoesNotStackAndALaterOneOpensAgain) {
    host().CallStatic("callAD2");
    Frames(60);
    host().CallStatic("callAD2");
    host().CallStatic("callAD2");
    Frames(300);
    EXPECT_EQ(rewards->got, std::vector<std::string>{"addgolds(100)"});
    EXPECT_TRUE(world.log().Contains("already open"));

    host().CallStatic("callAD2");
    Frames(300);
    EXPECT_EQ(rewards->got, (std::vector<std::string>{"addgolds(100)", "addgolds(100)"}));
}

TEST_F(RewardPanelTest, TheAmountIsTheHostsSettingAndTheRewardOutlivesASceneLoad) {
    host().reward().gold = 250;
    host().CallStatic("callAD2");
    Frames(60);
    world.scenes().LoadScene(0);
    Frames(1);
    EXPECT_TRUE(panel->isOpen()) << "the panel is kept across loads";
    Frames(200);
    EXPECT_EQ(rewards->got, std::vector<std::string>{"addgolds(250)"});
}

}  // namespace
