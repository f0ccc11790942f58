// The front end's event log names the cause of each change of the gold, also when two causes
// meet in one frame, and says so when a change has none it knows.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/sim/front_end_observer.hpp"
#include "content/scenes.hpp"
#include "game/common/tags.hpp"
#include "game/match/in_game_state_script.hpp"
#include "tests/support/menu_test_context.hpp"

namespace touchline::testing {
namespace {

using menu_layout::kHomeRow;
using nlohmann::json;

class FrontEndObserverTest : public ::testing::Test {
protected:
    FrontEndObserverTest()
        : menu([] {
              MenuTestContext::Options options;
              options.ints = {{"golden", 250}};
              return options;
          }()),
          observer(menu.world(), [this](const json& line) { events.push_back(line); }) {}

    // One frame, watched as the simulator watches it.
    void Frame() {
        menu.Frames(1);
        observer.Observe();
    }
    // A tap on the rect, down in one frame and up in the next; `between` runs before the second.
    void Tap(
        const engine::ScreenRect& rect, const std::function<void()>& between = [] {}) {
        const float h = static_cast<float>(menu.world().screen().height);
        const engine::Vec2 at =
            engine::FlipY(engine::Vec2(rect.x + rect.width / 2, rect.y + rect.height / 2), h);
        menu.world().input().PointerDown(0, at);
        Frame();
        between();
        menu.world().input().PointerUp(0, at);
        Frame();
    }
    // The gold events since the last call, as "cause from to".
    std::vector<std::string> TakeGold() {
        std::vector<std::string> out;
        for (const json& e : events) {
            if (e.at("event") != "gold") continue;
            out.push_back(e.at("cause").get<std::string>() + " " + std::to_string(e.at("from").get<int>()) +
                          " " + std::to_string(e.at("to").get<int>()));
        }
        events.clear();
        return out;
    }

    std::vector<json> events;
    MenuTestContext menu;
    sim::FrontEndObserver observer;
};

TEST_F(FrontEndObserverTest, EachChangeOfTheGoldHasItsCauseInTheOrderTheFrameMadeThem) {
    Frame();
    Tap(menu.rects().full);  // to the match-up page
    EXPECT_EQ(TakeGold(), std::vector<std::string>{}) << "the menu had loaded 250 before it was watched";

    // The reward arrives at the start of the frame whose press buys Brazil.
    Tap(menu.rects().tiles[kHomeRow][1], [&] { menu.SendReward("100"); });
    std::vector<json> purchases;
    for (const json& e : events) {
        if (e.at("event") == "purchase") purchases.push_back(e);
    }
    EXPECT_EQ(TakeGold(), (std::vector<std::string>{"reward 250 350", "purchase 350 150"}));
    ASSERT_EQ(purchases.size(), 1u);
    EXPECT_EQ(purchases[0].at("team"), "Brazil");
    EXPECT_EQ(purchases[0].at("price"), 200);
    EXPECT_EQ(purchases[0].at("gold_before"), 350);
    EXPECT_EQ(purchases[0].at("gold_after"), 150);

    // A goal in the match, and a change that nothing the game does explains.
    menu.world().scenes().LoadScene(content::kMatchScene);
    Frame();
    Frame();
    InGameState_Script* match =
        menu.world().FindWithTag(tags::kMainCamera)->GetComponent<InGameState_Script>();
    ASSERT_NE(match, nullptr);
    ++match->score_local;
    InGameState_Script::golden += 10;
    observer.Observe();
    InGameState_Script::golden += 7;
    observer.Observe();
    EXPECT_EQ(TakeGold(), (std::vector<std::string>{"goal 150 160", "unexplained 160 167"}));
}

}  // namespace
}  // namespace touchline::testing
