// The whole way round on a real store file, as a player plays it: the title, a team bought,
// the settings moved, START, the bar, the match, back to the menu; then a second run of the game
// finds the gold, the team and the settings where the first left them.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "content/scenes.hpp"
#include "engine/scene/scene_manager.hpp"
#include "game/match/in_game_state_script.hpp"
#include "tests/support/menu_test_context.hpp"

namespace touchline::testing {
namespace {

namespace fs = std::filesystem;
using menu_layout::kHomeRow;

class FrontEndFlow : public ::testing::Test {
protected:
    void SetUp() override {
        std::string dir = (fs::temp_directory_path() / "touchline-front-end-XXXXXX").string();
        ASSERT_NE(mkdtemp(dir.data()), nullptr);
        dir_ = dir;
    }
    void TearDown() override { fs::remove_all(dir_); }
    std::string StorePath() const { return (dir_ / "touchline.db").string(); }
    fs::path dir_;
};

TEST_F(FrontEndFlow, BuyStartPlayLeaveAndFindEverythingKeptInTheNextRun) {
    {
        MenuTestContext::Options options;
        options.storePath = StorePath();
        MenuTestContext game(options);
        ASSERT_TRUE(game.store().persistent());
        game.store().SetInt("golden", 230);
        game.world().scenes().LoadScene(content::kFrontEndScene);  // as if the game had just opened
        game.Frames(2);
        ASSERT_EQ(InGameState_Script::golden, 230);

        game.Click(game.rects().full);
        ASSERT_EQ(Menu::flag, 0);
        game.Click(game.rects().tiles[kHomeRow][3]);  // England, 200 gold
        EXPECT_EQ(Menu::country, 3);
        EXPECT_EQ(InGameState_Script::golden, 30);

        Menu& menu = *game.menu();
        game.Click(game.rects().optionsButton);
        const engine::ScreenRect track = menu.diff_slide->rect;
        game.Drag({track.x + 1.0f, track.y + track.height / 2},
                  {track.xMax() - 1.0f, track.y + track.height / 2});
        game.Click(menu.bt->rect);
        EXPECT_NEAR(Menu::diff, 1.0f, 0.01f);

        game.Click(game.rects().forward);  // NEXT
        game.Click(game.rects().formations[4]);
        game.Click(game.rects().forward);  // START
        EXPECT_EQ(Menu::flag, 2);
        int frames = 0;
        while (game.activeScene() == content::kFrontEndScene && frames < 400) {
            game.Frames(1);
            ++frames;
        }
        ASSERT_EQ(game.activeScene(), content::kMatchScene);
        EXPECT_GE(frames, 98);
        game.Frames(60);                         // a second of the match
        game.PressKey(engine::KeyCode::Escape);  // the pause screen
        game.PressKey(engine::KeyCode::Escape);  // leaves the match
        game.Frames(1);
        ASSERT_EQ(game.activeScene(), content::kFrontEndScene);
        EXPECT_EQ(Menu::flag, 1);
        EXPECT_EQ(game.hostCalls("callAD"), 2);
    }
    // The next run: a new process, so the statics start afresh.
    MenuTestContext::Options options;
    options.storePath = StorePath();
    MenuTestContext next(options);
    EXPECT_EQ(Menu::flag, -1);
    EXPECT_EQ(InGameState_Script::golden, 30);
    EXPECT_EQ(next.menu()->ownership[kHomeRow][3], 1);
    EXPECT_EQ(next.menu()->ownership[kHomeRow][1], 0);
    EXPECT_NEAR(Menu::diff, 1.0f, 0.01f);
    EXPECT_FLOAT_EQ(Menu::timerate, 0.0f);
    Menu::flag = 0;
    next.Frames(1);
    EXPECT_EQ(next.DrawsAt("di", next.rects().tiles[kHomeRow][3]), 0) << "England shows as owned";
}

}  // namespace
}  // namespace touchline::testing
