// One GUI pass of the menu, in the order of its steps: the back key, the styles, the no-gold
// dialog (which ends the pass), the top bar, the instructions, the loading bar, the pages, the
// title screen, and the settings stored at the end.
#include <string>

#include "engine/core/world.hpp"
#include "engine/gui/gui.hpp"
#include "engine/host/host_bridge.hpp"
#include "engine/input/input.hpp"
#include "game/frontend/menu.hpp"
#include "game/match/in_game_state_script.hpp"
#include "game/presentation/camera_script.hpp"

namespace touchline {

Menu::Styles Menu::MakeStyles(const engine::Font* font) {
    engine::GuiStyle a;
    a.font = font;
    a.fontSize = 60;
    a.alignment = engine::TextAnchor::MiddleCenter;
    a.textColor = {1.0f, 0.0f, 0.0f, 1.0f};
    // The buttons keep their pixel sizes on every screen: a label longer than its button ("Get
    // Golds", "START" at the screen's edge) is drawn smaller rather than over its neighbours.
    a.shrinkToFit = true;
    engine::GuiStyle b = a;
    b.textColor = {1.0f, 1.0f, 1.0f, 1.0f};
    return {a, b};
}

void Menu::OnGUI() {
    engine::Gui& gui = world().gui();
    FollowScreenSize();
    focus_.BeginPass(world().input(), layoutPass());
    const menu_layout::MenuRects r = rects();

    BackKey();
    const Styles styles = MakeStyles(font);

    if (showmessage != 0) {
        DrawNoGoldDialog(styles, r);
        DrawFocus(r);
        focus_.EndPass();
        return;
    }

    gui.DrawTexture(r.gold, golden);
    engine::GuiStyle counter = styles.b;
    counter.fontSize = menu_layout::CounterFontSize(screen());
    gui.Button(r.gold, std::to_string(InGameState_Script::golden), counter);

    if (show_instruct == 1 && showset == 0) {
        gui.DrawTexture(r.full, di);
        gui.DrawTexture(r.instructions, shuoming);
    }
    DrawTopBar(styles, r);
    // Under the title picture the instructions are hidden, and a press there leaves the title.
    if (show_instruct == 1 && showset == 0 && flag != -1) DrawInstructionsButtons(styles, r);
    if (progr != 0) DrawLoadingBar();
    if (flag == 1 && showset == 0 && show_instruct == 0) DrawFormationPage(styles, r);
    if (flag == 0 && showset == 0 && show_instruct == 0) DrawMatchupPage(styles, r);
    if (flag == -1) DrawTitle(styles, r);
    if (showset == 1) {
        OfferOptionsPanel();
        ShowOptionValues();
    }
    DrawQuitNotice(styles, r);
    StoreSettings();
    DrawFocus(r);
    focus_.EndPass();
}

void Menu::BackKey() {
    // Both passes see the key; the layout pass alone acts, so one press steps back once.
    if (!layoutPass() || !world().input().GetKeyDown(engine::KeyCode::Escape)) return;
    // The key closes what covers the page first, and only that: the player sees the page before
    // a second press leaves it.
    if (CloseOverlay()) return;
    if (flag == 2) {
        flag = 1;
    } else if (flag == 1) {
        flag = 0;
    } else if (flag == 0) {
        AskOrQuit();
    }
}

bool Menu::CloseOverlay() {
    if (showmessage != 0) {
        showmessage = 0;
    } else if (showset != 0) {
        diss();
    } else if (show_instruct != 0) {
        show_instruct = 0;
    } else {
        return false;
    }
    return true;
}

void Menu::AskOrQuit() {
    // A phone's back gesture is easily made by accident: the first one says how to quit.
    if (QuitAsked()) {
        world().RequestQuit();
    } else {
        quitAskedAt_ = world().time().time;
    }
}

bool Menu::QuitAsked() const {
    return quitAskedAt_ >= 0.0 && world().time().time - quitAskedAt_ < kQuitAskSeconds;
}

void Menu::DrawQuitNotice(const Styles& styles, const menu_layout::MenuRects& r) {
    // The notice belongs to the match-up page: another page, and a press there, starts afresh.
    if (flag != 0) quitAskedAt_ = -1.0;
    if (!QuitAsked()) return;
    engine::Gui& gui = world().gui();
    gui.DrawTexture(r.quitNotice, blacks);
    engine::GuiStyle notice = styles.b;
    notice.fontSize = menu_layout::NoticeFontSize(screen());
    gui.Label(r.quitNotice, kQuitNotice, notice);
}

void Menu::DrawTopBar(const Styles& styles, const menu_layout::MenuRects& r) {
    engine::Gui& gui = world().gui();
    // The title picture covers the bar, and the options panel takes the keys while it is open:
    // the keyboard leaves the bar alone then.
    const bool focusable = flag != -1 && showset == 0;
    gui.DrawTexture(r.info, buttos);
    engine::GuiStyle icon = styles.b;
    icon.fontSize = menu_layout::IconFontSize(screen());
    if (FocusButton(r.info, "i", icon, false, focusable)) {
        show_instruct = 1;
        PlayClick();
    }
    engine::GuiStyle forward = styles.b;
    forward.fontSize = menu_layout::ForwardFontSize(screen());
    if (FocusButton(r.forward, flag == 1 ? "START" : "NEXT", forward, true, focusable)) PressForward();
    gui.DrawTexture(r.back, backs);
    if (FocusButton(r.back, "", styles.b, false, focusable)) PressBack();
    gui.DrawTexture(r.optionsIcon, OPTIONS);
    if (FocusButton(r.optionsButton, "", styles.b, false, focusable)) PressOptions();
}

void Menu::DrawInstructionsButtons(const Styles& styles, const menu_layout::MenuRects& r) {
    engine::Gui& gui = world().gui();
    gui.DrawTexture(r.instructionsClose, buttos);
    engine::GuiStyle cross = styles.b;
    cross.fontSize = menu_layout::IconFontSize(screen());
    if (FocusButton(r.instructionsClose, "X", cross, true)) {
        show_instruct = 0;
        PlayClick();
        return;
    }
    // A press on the card is the card's; one beside it closes it, as on a phone.
    gui.Button(r.instructions, "", styles.b);
    if (gui.Button(r.full, "", styles.b)) show_instruct = 0;
}

void Menu::PressForward() {
    show_instruct = 0;
    if (flag == 0) {
        flag = 1;
    } else if (flag == 1) {
        flag = 2;
    }
    PlayClick();
    if (flag == 2 && pressonce == 0) {
        pressonce = 1;
        world().host().CallStatic("callAD");
        world().routines().Start(*this, LoadScene(1));
    }
}

void Menu::PressBack() {
    // Like the back key, the icon closes the instructions before it steps back.
    if (show_instruct != 0) {
        show_instruct = 0;
    } else if (flag == 1) {
        flag = 0;
    } else if (flag == 0) {
        AskOrQuit();
    }
    PlayClick();
}

void Menu::PressOptions() {
    ShowOptionsPanel(true);
    showset = 1;
    show_instruct = 0;
}

void Menu::DrawTitle(const Styles& styles, const menu_layout::MenuRects& r) {
    world().gui().DrawTexture(r.full, bakl);
    if (FocusButton(r.full, "", styles.b, true, showset == 0)) {
        flag = 0;
        show_instruct = 0;
        PlayClick();
    }
}

void Menu::OfferOptionsPanel() {
    // The sliders move by a tenth of their range a key press; Enter on the close button closes.
    for (const engine::Ref<engine::UiSlider>& slider : {timess, diff_slide}) {
        if (!slider || !slider->isActiveAndEnabled()) continue;
        const int step = focus_.OfferSlider(slider->rect);
        if (step != 0) {
            const float range = slider->maxValue() - slider->minValue();
            slider->SetValue(slider->value() + static_cast<float>(step) * range / 10.0f);
        }
    }
    if (bt && bt->isActiveAndEnabled() && focus_.Offer(bt->rect, true)) diss();
}

void Menu::DrawFocus(const menu_layout::MenuRects& r) {
    if (layoutPass()) return;
    std::optional<engine::ScreenRect> shown = focus_.shown();
    // The title screen's button is the whole screen: nothing to frame.
    if (!shown || *shown == menu_layout::FullScreen(screen())) return;
    // The options icon's button reaches past the icon; the frame goes round what the player sees.
    if (*shown == r.optionsButton) shown = r.optionsIcon;
    world().gui().DrawTexture(menu_layout::FocusFrame(screen(), *shown, 6.0f * Camera_Script::scals),
                              focusFrame);
}

}  // namespace touchline
