// The formation page: eight tiles on a panel, four to a row; the chosen one is framed.
#include "engine/core/world.hpp"
#include "engine/gui/gui.hpp"
#include "game/frontend/menu.hpp"

namespace touchline {

void Menu::DrawFormationPage(const Styles& styles, const menu_layout::MenuRects& r) {
    engine::Gui& gui = world().gui();
    gui.DrawTexture(r.formationPanel, p1);
    const Texture tiles[menu_layout::kFormations] = {ra, rb, rc, rd, re, rf, rg, rh};
    for (int k = 0; k < menu_layout::kFormations; ++k) {
        const engine::ScreenRect& rect = r.formations[k];
        gui.DrawTexture(rect, tiles[k]);
        if (positon == k) gui.DrawTexture(menu_layout::FormationFrame(screen(), rect), freshd);
        if (FocusButton(rect, "", styles.b)) {
            positon = k;
            PlayClick();
        }
    }
}

}  // namespace touchline
