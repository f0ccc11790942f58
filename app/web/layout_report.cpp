#include "app/web/layout_report.hpp"

#include "engine/gui/retained.hpp"
#include "engine/scene/scene_manager.hpp"
#include "game/ball/joystick_script.hpp"
#include "game/ball/pass_script.hpp"
#include "game/ball/shoot_script.hpp"
#include "game/frontend/menu.hpp"
#include "game/match/in_game_state_script.hpp"

namespace touchline::web {
namespace {

nlohmann::json Rect(const engine::ScreenRect& r) { return {r.x, r.y, r.width, r.height}; }

// A rect in bottom-left coordinates, turned to top-left ones.
nlohmann::json TopLeftRect(const engine::ScreenRect& r, float screenHeight) {
    return {r.x, screenHeight - r.y - r.height, r.width, r.height};
}

nlohmann::json TopLeftRect(const engine::GuiTexture* gui, float screenHeight) {
    if (gui == nullptr) return nullptr;
    return TopLeftRect(gui->screenRectFromBottomLeft(), screenHeight);
}

template <class Button>
nlohmann::json ButtonRect(engine::World& world, float screenHeight) {
    auto* button = world.FindObjectOfType<Button>();
    if (button == nullptr) return nullptr;
    return TopLeftRect(button->gameObject().template GetComponent<engine::GuiTexture>(), screenHeight);
}

// The safe area's insets: [left, top, right, bottom].
nlohmann::json SafeArea(const engine::Screen& s) {
    return {s.safeLeft(), s.safeTop(), s.safeRight(), s.safeBottom()};
}

nlohmann::json MenuLayout(const Menu& menu) {
    const menu_layout::MenuRects r = menu.rects();
    nlohmann::json tiles = nlohmann::json::array();
    for (const auto& row : r.tiles) {
        nlohmann::json slots = nlohmann::json::array();
        for (const engine::ScreenRect& tile : row) slots.push_back(Rect(tile));
        tiles.push_back(slots);
    }
    nlohmann::json formations = nlohmann::json::array();
    for (const engine::ScreenRect& f : r.formations) formations.push_back(Rect(f));
    return {{"full", Rect(r.full)},
            {"forward", Rect(r.forward)},
            {"back", Rect(r.back)},
            {"gold", Rect(r.gold)},
            {"options", Rect(r.optionsButton)},
            {"info", Rect(r.info)},
            {"tiles", tiles},
            {"formations", formations},
            {"dialog_back", Rect(r.dialogBack)},
            {"dialog_get_golds", Rect(r.dialogGetGolds)},
            {"options_open", menu.showset != 0},
            {"options_close", menu.bt ? Rect(menu.bt->rect) : nullptr},
            {"match_length", menu.timess ? Rect(menu.timess->rect) : nullptr},
            {"difficulty", menu.diff_slide ? Rect(menu.diff_slide->rect) : nullptr}};
}

}  // namespace

void LayoutReport::Observe(engine::World& world) {
    const float height = static_cast<float>(world.screen().height);
    nlohmann::json now = {{"event", "layout"},
                          {"scene", world.scenes().activeScene()},
                          {"screen", {world.screen().width, world.screen().height}},
                          {"safe", SafeArea(world.screen())}};
    if (const Menu* menu = world.FindObjectOfType<Menu>()) now["menu"] = MenuLayout(*menu);
    if (auto* stick = world.FindObjectOfType<Joystick_Script>()) {
        // Where the stick rests: its picture follows the finger while it is held.
        now["stick"] = TopLeftRect(stick->defaultRect, height);
        now["pass"] = ButtonRect<Pass_Script>(world, height);
        now["shoot"] = ButtonRect<Shoot_Script>(world, height);
        if (auto* referee = world.FindObjectOfType<InGameState_Script>())
            now["pause"] = Rect(referee->PauseIconRect());
    }
    if (now == last_) return;
    last_ = now;
    sink_(now);
}

}  // namespace touchline::web
