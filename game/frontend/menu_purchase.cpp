// Buying a team with gold, and the dialog that offers a rewarded advert when the gold is short.
#include <string>

#include "engine/core/world.hpp"
#include "engine/gui/gui.hpp"
#include "engine/host/host_bridge.hpp"
#include "engine/store/store.hpp"
#include "game/common/store_keys.hpp"
#include "game/frontend/menu.hpp"
#include "game/match/in_game_state_script.hpp"

namespace touchline {

namespace {
constexpr int kPriceLineFontSize = 26;
constexpr int kDialogButtonFontSize = 36;
}  // namespace

std::string Menu::PriceLine(const teams::Team& team, int gold) {
    return std::string(team.name) + " costs " + std::to_string(team.price) + " gold. You have " +
           std::to_string(gold) + ".";
}

bool Menu::Owned(menu_layout::Row row, int index) const {
    const teams::Team* team = teams::Find(row, index);
    return team != nullptr && teams::Owned(*team, ownership[row][static_cast<std::size_t>(index)]);
}

bool Menu::BuyOrSelect(menu_layout::Row row, int index) {
    int& chosen = row == menu_layout::kHomeRow ? country : visit;
    if (Owned(row, index)) {
        chosen = index;
        return true;
    }
    const teams::Team& team = teams::kTeams[row][static_cast<std::size_t>(index)];
    if (InGameState_Script::golden >= team.price) {
        InGameState_Script::golden -= team.price;
        ownership[row][static_cast<std::size_t>(index)] = 1;
        // The gold and the team in one transaction: a crash between two saves would take the
        // player's gold and give no team.
        world().store().SetInts({{store_keys::kGolden.name, InGameState_Script::golden}, {team.key, 1}});
        chosen = index;
        return true;
    }
    showmessage = 1;
    wanted_ = &team;
    return false;
}

void Menu::DrawNoGoldDialog(const Styles& styles, const menu_layout::MenuRects& r) {
    engine::Gui& gui = world().gui();
    gui.DrawTexture(r.full, di);
    gui.DrawTexture(r.dialogPanel, bai);
    engine::GuiStyle alarm = styles.a;
    alarm.fontSize = menu_layout::DialogFontSize(screen(), 60);
    gui.Button(r.noGoldLine, "NO MORE GOLDENS!", alarm);
    if (wanted_ != nullptr) {
        engine::GuiStyle line = styles.b;
        line.fontSize = menu_layout::DialogFontSize(screen(), kPriceLineFontSize);
        line.textColor = {0.1f, 0.14f, 0.22f, 1.0f};  // dark on the light panel
        gui.Label(r.dialogPriceLine, PriceLine(*wanted_, InGameState_Script::golden), line);
    }
    // Both buttons' labels at one size, which the longer one fits.
    engine::GuiStyle button = styles.b;
    button.fontSize = menu_layout::DialogFontSize(screen(), kDialogButtonFontSize);
    gui.DrawTexture(r.dialogBack, blacks);
    if (FocusButton(r.dialogBack, "BACK", button, true)) showmessage = 0;
    gui.DrawTexture(r.dialogGetGolds, blacks);
    if (FocusButton(r.dialogGetGolds, "Get Golds", button)) world().host().CallStatic("callAD2");
}

}  // namespace touchline
