// The line that tells the player their progress is not being saved.
#include "engine/core/world.hpp"
#include "engine/gui/gui.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/store/save_notice.hpp"
#include "tests/engine/store_test_fixture.hpp"

using namespace engine;
using namespace store_test;

namespace {

class SaveNoticeTest : public StoreTest {
public:
    // Runs a frame with the notice over `store` and returns the text it drew, empty for none.
    std::string Shown(Store& store) {
        World world;
        world.SetStore(&store);
        world.CreateObject("notice").AddComponent<SaveNotice>();
        world.Frame(1.0f / 60.0f);
        const DrawList& list = world.gui().drawList();
        return list.size() == 0 ? std::string() : list[list.size() - 1].text;
    }
};

TEST_F(SaveNoticeTest, ShowsWhileTheStoreCannotSaveAndOnlyThen) {
    auto first = Open();
    EXPECT_EQ(Shown(*first), "");
    auto second = Open();  // the file is held by the first
    const std::string shown = Shown(*second);
    EXPECT_EQ(shown, second->notSavingReason());
    EXPECT_NE(shown.find("cannot be saved"), std::string::npos) << shown;
    auto memory = Store::Open(":memory:");
    EXPECT_EQ(Shown(*memory), "") << "a store never meant to save says nothing";
}

TEST_F(SaveNoticeTest, StaysAcrossSceneLoads) {
    auto first = Open();
    auto second = Open();
    World world;
    world.SetStore(second.get());
    world.scenes().Register(0, [](World& w) { w.CreateObject("menu"); });
    world.CreateObject("notice").AddComponent<SaveNotice>();
    world.scenes().LoadScene(0);
    world.Frame(1.0f / 60.0f);
    world.Frame(1.0f / 60.0f);
    EXPECT_NE(world.gui().drawList().FindText(second->notSavingReason()), nullptr);
}

}  // namespace
