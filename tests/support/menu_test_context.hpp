#pragma once
// The front end as the game builds it, in a fresh world with the generated art: scene 0 on a
// screen of a chosen size, with an in-memory store or a real store file. Tests press where a
// player would (the rects come from menu_layout), press keys, step frames and read what was
// drawn, played and called.
//
//   MenuTestContext menu;
//   menu.Click(menu.rects().full);              // the title screen
//   menu.Click(menu.rects().tiles[kHomeRow][1]); // Brazil
//   EXPECT_EQ(Menu::showmessage, 1);
#include <memory>
#include <string>
#include <vector>

#include "engine/core/world.hpp"
#include "engine/gui/draw_list.hpp"
#include "engine/input/input.hpp"
#include "engine/store/store.hpp"
#include "game/frontend/menu.hpp"
#include "game/frontend/menu_layout.hpp"
#include "tests/support/frames.hpp"

namespace touchline::testing {

class MenuTestContext {
public:
    static constexpr float kDt = touchline::testing::kDt;

    struct Options {
        int width = 1280;
        int height = 720;
        std::string storePath;  // empty: a store in memory
        // Values in the store before the menu starts.
        std::vector<std::pair<std::string, int>> ints;
        std::vector<std::pair<std::string, float>> floats;
        bool resetStatics = true;  // false keeps the process-wide state as a previous run left it
    };

    MenuTestContext();
    explicit MenuTestContext(const Options& options);
    ~MenuTestContext();
    MenuTestContext(const MenuTestContext&) = delete;
    MenuTestContext& operator=(const MenuTestContext&) = delete;

    engine::World& world() { return *world_; }
    engine::Store& store() { return world_->store(); }
    // The live menu; null once another scene has replaced it.
    Menu* menu() const;
    menu_layout::MenuRects rects() const;
    int activeScene() const;

    void Frames(int n);
    // A press at the rect's centre in this frame and its release in the next: two frames. The
    // click acts in the second.
    void Click(const engine::ScreenRect& rect);
    // A press here, moved to `to` and released there, over three frames.
    void Drag(engine::Vec2 from, engine::Vec2 to);
    // The key goes down in one frame and up in the next: two frames.
    void PressKey(engine::KeyCode key);
    // Sends the host's gold reward, delivered at the start of the next frame.
    void SendReward(const std::string& amount);

    const engine::DrawList& drawList() const;
    const engine::Texture* Texture(const char* path);
    // How many times the texture is drawn exactly over the rect in the last repaint.
    int DrawsAt(const char* texture, const engine::ScreenRect& rect);
    // Whether any text command shows exactly `text`.
    bool ShowsText(const std::string& text) const;
    // The click sounds played so far.
    int clicks() const;
    // The host calls so far, by method name.
    std::vector<std::string> hostCalls() const;
    int hostCalls(const std::string& method) const;

private:
    std::unique_ptr<engine::Store> fileStore_;
    std::unique_ptr<engine::World> world_;
};

}  // namespace touchline::testing
