// Buying a team with gold, and the dialog that offers a rewarded advert when the gold is short.
#include <utility>

#include "engine/core/world.hpp"
#include "engine/gui/gui.hpp"
#include "engine/host/host_bridge.hpp"
#include "engine/store/store.hpp"
#include "game/common/store_keys.hpp"
#include "game/frontend/menu.hpp"
#include "game/match/in_game_state_script.hpp"

namespace touchline {

bool Menu::Owned(menu_layout::Row row, int index) const {
    if (index == 0) return true;
    const bool home = row == menu_layout::kHomeRow;
    switch (index) {
        case 1: return (home ? baxi : faguo) == 1;
        case 2: return (home ? Argentina_lock : Mexico_lock) != 0;
        default: return (home ? England_lock : Spain_lock) != 0;
    }
}

bool Menu::BuyOrSelect(menu_layout::Row row, int index) {
    const bool home = row == menu_layout::kHomeRow;
    int& chosen = home ? country : visit;
    if (Owned(row, index)) {
        chosen = index;
        return true;
    }
    if (InGameState_Script::golden >= kTeamPrice) {
        const std::pair<int*, const char*> homeSides[] = {{nullptr, nullptr},
                                                          {&baxi, "baxi"},
                                                          {&Argentina_lock, "Argentina_lock"},
                                                          {&England_lock, "England_lock"}};
        const std::pair<int*, const char*> awaySides[] = {{nullptr, nullptr},
                                                          {&faguo, "faguo"},
                                                          {&Mexico_lock, "Mexico_lock"},
                                                          {&Spain_lock, "Spain_lock"}};
        const auto [field, key] = home ? homeSides[index] : awaySides[index];
        InGameState_Script::golden -= kTeamPrice;
        *field = 1;
        // The gold and the team in one transaction: a crash between two saves would take the
        // player's gold and give no team.
        world().store().SetInts({{store_keys::kGolden.name, InGameState_Script::golden}, {key, 1}});
        chosen = index;
        return true;
    }
    showmessage = 1;
    return false;
}

void Menu::DrawNoGoldDialog(const Styles& styles, const menu_layout::MenuRects& r) {
    engine::Gui& gui = world().gui();
    gui.DrawTexture(r.full, di);
    gui.DrawTexture(r.dialogPanel, bai);
    gui.Button(r.noGoldLine, "NO MORE GOLDENS!", styles.a);
    gui.DrawTexture(r.dialogBack, blacks);
    if (FocusButton(r.dialogBack, "BACK", styles.b, true)) showmessage = 0;
    gui.DrawTexture(r.dialogGetGolds, blacks);
    if (FocusButton(r.dialogGetGolds, "Get Golds", styles.b)) world().host().CallStatic("callAD2");
}

}  // namespace touchline
