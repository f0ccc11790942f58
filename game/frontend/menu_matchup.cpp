// The match-up page: the home row over the opponent row, four flags each with its name and a
// second page of dimmed placeholders, the page arrows, the selection frames, and on a locked side
// the lock and its price.
#include <string>

#include "engine/core/world.hpp"
#include "engine/gui/gui.hpp"
#include "game/frontend/menu.hpp"

namespace touchline {

using menu_layout::kHomeRow;
using menu_layout::kOpponentRow;
using menu_layout::Row;

constexpr engine::Vec4 kGoldText{1.0f, 0.84f, 0.3f, 1.0f};

void Menu::DrawMatchupPage(const Styles& styles, const menu_layout::MenuRects& r) {
    engine::Gui& gui = world().gui();
    gui.DrawTexture(r.rowPanels[kHomeRow], p1);
    gui.DrawTexture(r.rowPanels[kOpponentRow], p1);
    gui.DrawTexture(r.vs, vs);

    DrawSlot(styles, r, kHomeRow, 2);
    for (const Row row : {kHomeRow, kOpponentRow}) {
        int& page = row == kHomeRow ? pagea : pageb;
        gui.DrawTexture(r.leftArrows[row], front);
        if (FocusButton(r.leftArrows[row], "", styles.b)) {
            page = page == 0 ? 1 : 0;
            PlayClick();
        }
        gui.DrawTexture(r.rightArrows[row], next);
        if (FocusButton(r.rightArrows[row], "", styles.b)) {
            page = page == 0 ? 1 : 0;
            PlayClick();
        }
    }
    for (const int slot : {1, 3, 4}) DrawSlot(styles, r, kHomeRow, slot);
    for (const int slot : {2, 1, 3, 4}) DrawSlot(styles, r, kOpponentRow, slot);
}

void Menu::DrawSlot(const Styles& styles, const menu_layout::MenuRects& r, Row row, int slot) {
    engine::Gui& gui = world().gui();
    const bool home = row == kHomeRow;
    const int index = slot - 1;
    const bool secondPage = (home ? pagea : pageb) == 1;
    const engine::ScreenRect& rect = r.tiles[row][index];
    const bool owned = Owned(row, index);

    if (secondPage) {
        gui.DrawTexture(rect, placeholders[row][static_cast<std::size_t>(index)]);
        gui.DrawTexture(rect, di);
    } else {
        gui.DrawTexture(rect, flags[row][static_cast<std::size_t>(index)]);
        if (slot == 2 && !owned) gui.DrawTexture(rect, di);
    }
    if (slot >= 3 && !owned) gui.DrawTexture(rect, di);
    const std::size_t i = static_cast<std::size_t>(index);
    if (!secondPage) {
        engine::GuiStyle label = styles.b;
        label.fontSize = menu_layout::LabelFontSize(screen());
        gui.Label(r.names[row][i], teams::kTeams[row][i].name, label);
        if (!owned) {
            gui.DrawTexture(r.locks[row][i], locks);
            label.textColor = kGoldText;
            gui.Label(r.prices[row][i], std::to_string(teams::kTeams[row][i].price), label);
        }
    }
    int& chosen = home ? country : visit;
    if (!secondPage && chosen == index) gui.DrawTexture(rect, home ? freshd : red);

    // Slot 1 of both rows and home slot 2 keep their button on the second page, where a press
    // only clicks; the others have none there.
    const bool onBothPages = slot == 1 || (home && slot == 2);
    if (secondPage && !onBothPages) return;
    if (!FocusButton(rect, "", styles.b)) return;
    if (secondPage) {
        PlayClick();
        return;
    }
    if (slot == 1) {
        chosen = 0;
        PlayClick();
        return;
    }
    // Slot 2 clicks on every press; slots 3 and 4 only when the press chooses the side.
    const bool chose = BuyOrSelect(row, index);
    if (slot == 2 || chose) PlayClick();
}

}  // namespace touchline
