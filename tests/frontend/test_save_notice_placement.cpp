// The line that says progress is not saved, over the menu's pages: on top of the title screen's
// picture and clear of the gold counter.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/log/log.hpp"
#include "engine/store/save_notice.hpp"
#include "engine/store/store.hpp"
#include "game/frontend/menu.hpp"
#include "tests/support/menu_test_context.hpp"

namespace touchline::testing {
namespace {

namespace fs = std::filesystem;

TEST(SaveNoticeOnTheMenu, IsDrawnOverEveryPageAndClearOfTheGoldCounter) {
    // mkdtemp replaces the six X characters in place, so the name has to be a writable string, and
    // the path of the database is built only after the call.
    std::string dir = (fs::temp_directory_path() / "touchline-notice-XXXXXX").string();
    ASSERT_NE(mkdtemp(dir.data()), nullptr);
    const std::string path = dir + "/touchline.db";
    engine::Log holderLog;
    // The holder stays in scope through all the sizes below, and its log is declared before it so
    // that the log outlives the store.
    const auto holder = engine::Store::Open(path, holderLog);  // holds the file: the menu's cannot save
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{2400, 1080}, std::pair{800, 480}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        MenuTestContext::Options options;
        options.storePath = path;
        options.width = width;
        options.height = height;
        MenuTestContext menu(options);
        // The test means something only if the menu's store really cannot save; an empty reason
        // would mean that it can.
        ASSERT_FALSE(menu.store().notSavingReason().empty());
        menu.world().CreateObject("SaveNotice").AddComponent<engine::SaveNotice>();
        const std::string reason = menu.store().notSavingReason();
        for (const int page : {-1, 0, 1}) {
            SCOPED_TRACE("page " + std::to_string(page));
            Menu::flag = page;
            menu.Frames(2);
            const engine::DrawList& list = menu.drawList();
            // `notice` starts at the list's size, an index no command has, and so stands for "not
            // found". Commands later in the list are drawn on top: with the last picture at 14, a
            // notice at 20 covers it.
            std::size_t notice = list.size(), lastPicture = 0;
            for (std::size_t i = 0; i < list.size(); ++i) {
                if (list[i].kind == engine::DrawCommand::Kind::Text && list[i].text == reason) notice = i;
                if (list[i].kind == engine::DrawCommand::Kind::Texture) lastPicture = i;
            }
            ASSERT_LT(notice, list.size()) << "the notice is drawn";
            EXPECT_GT(notice, lastPicture) << "and over every picture of the page";
            const engine::ScreenRect gold = menu.rects().gold;
            const engine::ScreenRect line = list[notice].rect;
            // The bottom is estimated from the font size with room for the line's spacing, not
            // from the rect's height: a size of 20 counts as 30 pixels.
            const float lineBottom = line.y + static_cast<float>(list[notice].fontSize) * 1.5f;
            // The line must lie wholly below or wholly above the counter. Only heights are
            // compared, so a line beside the counter at the same height fails as well.
            EXPECT_TRUE(line.y >= gold.y + gold.height || lineBottom <= gold.y)
                << "line from " << line.y << " to " << lineBottom << ", gold counter from " << gold.y
                << " to " << gold.y + gold.height;
        }
    }
    fs::remove_all(dir);
}

}  // namespace
}  // namespace touchline::testing
