#pragma once
// The front end: one screen drawn in immediate mode on every GUI pass. What it shows follows the
// menu state `flag` (-1 title, 0 match-up page, 1 formation page, 2 match starting), with four
// overlays over it: instructions, the options panel, the no-gold dialog and the loading bar.
//
// Files: menu_start.cpp (start-up, the stored settings, the options panel's handlers),
// menu_pass.cpp (one GUI pass: back key, top bar, overlays, title screen), menu_formation.cpp
// (the formation page), menu_matchup.cpp (the match-up page), menu_purchase.cpp (buying a team
// and the no-gold dialog), menu_loading.cpp (the loading routine and its bar), menu_focus.hpp
// (the keyboard's path over the buttons), menu_layout.hpp (where everything is drawn).
//
// Every action acts in the layout pass, which is the one that sees this frame's clicks and keys;
// the repaint pass draws the state that the layout pass left.
#include <array>
#include <string>

#include "engine/audio/audio.hpp"
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/gui/retained.hpp"
#include "engine/resources/resources.hpp"
#include "engine/scene/routines.hpp"
#include "game/common/teams.hpp"
#include "game/frontend/menu_focus.hpp"
#include "game/frontend/menu_layout.hpp"

namespace touchline {

class Menu : public engine::Component {
public:
    using Texture = const engine::Texture*;
    using ObjectRef = engine::Ref<engine::GameObject>;

    // The first back press on the match-up page says this, for this long; a second one within
    // that time quits.
    static constexpr const char* kQuitNotice = "Press back again to quit";
    static constexpr double kQuitAskSeconds = 2.0;

    // What the menu publishes to the whole process, at its start values.
    struct Statics {
        int showmessage = 0;    // 1 while the no-gold dialog is open
        float timerate = 0.0f;  // match length: the clock starts at 300 + trunc(timerate x 200)
        float diff = 0.0f;      // difficulty: opponents run at 0.5 + 0.5 x diff
        int country = 0;        // home team, 0 to 3
        int visit = 0;          // opponent, 0 to 3
        int flag = -1;          // -1 title screen, 0 match-up, 1 formation page, 2 starting
        int positon = 0;        // chosen formation, 0 to 7
    };
    static void ResetStatics() { statics_ = Statics{}; }

private:
    static Statics statics_;

public:
    static inline int& showmessage = statics_.showmessage;
    static inline float& timerate = statics_.timerate;
    static inline float& diff = statics_.diff;
    static inline int& country = statics_.country;
    static inline int& visit = statics_.visit;
    static inline int& flag = statics_.flag;
    static inline int& positon = statics_.positon;

    int pagea = 0;  // home row: 0 the four teams, 1 the placeholders
    int pageb = 0;  // opponent row, the same
    // What the store holds under each side's ownership key, [row][index] as in the teams table.
    std::array<std::array<int, teams::kPerRow>, 2> ownership{};
    int show_instruct = 0;
    engine::Ref<engine::AudioSource> _audioSource;  // plays the click
    Texture next = nullptr;
    Texture front = nullptr;
    int pressonce = 0;  // 1 once this menu has started loading the match
    Texture vs = nullptr;
    Texture buttos = nullptr;
    Texture di = nullptr;
    Texture golden = nullptr;
    Texture locks = nullptr;
    // The sides' flags, and the dimmed ones of each row's second page, [row][index].
    std::array<std::array<Texture, teams::kPerRow>, 2> flags{};
    std::array<std::array<Texture, teams::kPerRow>, 2> placeholders{};
    Texture bakl = nullptr;
    Texture freshd = nullptr;  // holds "red": the frame of the home row and of the formations
    Texture red = nullptr;     // holds "freshd": the frame of the opponent row
    int showset = 0;           // 1 while the options panel is shown
    int soundon = 1;
    engine::Ref<engine::UiButton> bt;     // the options panel's close button
    engine::Ref<engine::UiButton> onoff;  // not used
    int progr = 0;                        // loading progress shown, 0 to 100
    const engine::Font* font = nullptr;
    Texture bg = nullptr;
    Texture ra = nullptr;
    Texture rb = nullptr;
    Texture rc = nullptr;
    Texture p1 = nullptr;
    Texture rd = nullptr;
    Texture re = nullptr;
    Texture rf = nullptr;
    Texture rg = nullptr;
    Texture rh = nullptr;
    Texture backs = nullptr;
    Texture OPTIONS = nullptr;
    Texture shuoming = nullptr;
    Texture bai = nullptr;
    Texture blacks = nullptr;
    engine::Ref<engine::UiSlider> timess;      // match length, from Sliderb
    engine::Ref<engine::UiSlider> diff_slide;  // difficulty, from Slider
    engine::Ref<engine::UiSlider> loading;     // the loading bar, from Sliderload
    ObjectRef Imageset;
    ObjectRef Button;
    ObjectRef Slider;
    ObjectRef Text;
    ObjectRef Textxb;
    ObjectRef on;
    ObjectRef Sliderb;
    ObjectRef Sliderload;

    // The menu's own UI rectangle, the size of the screen (set at start).
    engine::ScreenRect uiRect;
    // The keyboard focus's highlight, "menu/focus_frame".
    Texture focusFrame = nullptr;

    void Start() override;
    void OnGUI() override;

    // Flips the sound setting; a control in the scene may call it.
    void changebg();
    // The options panel's close button.
    void diss();
    // The loading routine: loads scene `kind` behind the bar (menu_loading.cpp).
    engine::Routine LoadScene(int kind);

    // Where this menu draws everything on the current screen.
    menu_layout::MenuRects rects() const;
    // The screen and scale it lays out for.
    menu_layout::Screen screen() const;
    const MenuFocus& focus() const { return focus_; }
    // Whether the side at `index` of `row` is the player's: bought, or free.
    bool Owned(menu_layout::Row row, int index) const;

    // The options panel's labels with the values their sliders give: the clock a match starts at
    // ("MATCH LENGTH  06:40") and the difficulty as a share ("DIFFICULTY  30%").
    static std::string MatchLengthText(float value);
    static std::string DifficultyText(float value);

    // The no-gold dialog's line: what the side costs and what the player has.
    static std::string PriceLine(const teams::Team& team, int gold);

    // The two text styles, made anew each pass: centred, no background, size 60; A red for the
    // no-gold line, B white for every other text and every invisible button.
    struct Styles {
        engine::GuiStyle a;
        engine::GuiStyle b;
    };
    static Styles MakeStyles(const engine::Font* font);

private:
    // One GUI pass (menu_pass.cpp).
    void BackKey();
    // Closes the no-gold dialog, the options panel or the instructions, the first of them that is
    // open; false when none is.
    bool CloseOverlay();
    // Quits when the player was asked in the last two seconds, else asks.
    void AskOrQuit();
    bool QuitAsked() const;
    // The instructions' close button, and the presses beside the card that close it too.
    void DrawInstructionsButtons(const Styles& styles, const menu_layout::MenuRects& r);
    void DrawQuitNotice(const Styles& styles, const menu_layout::MenuRects& r);
    void DrawTopBar(const Styles& styles, const menu_layout::MenuRects& r);
    void PressForward();
    void PressBack();
    void PressOptions();
    void DrawTitle(const Styles& styles, const menu_layout::MenuRects& r);
    void StoreSettings();
    // Pages (menu_formation.cpp, menu_matchup.cpp).
    void DrawFormationPage(const Styles& styles, const menu_layout::MenuRects& r);
    void DrawMatchupPage(const Styles& styles, const menu_layout::MenuRects& r);
    void DrawSlot(const Styles& styles, const menu_layout::MenuRects& r, menu_layout::Row row, int slot);
    // Purchases (menu_purchase.cpp).
    // True when the side is now chosen (owned already, or bought by this press).
    bool BuyOrSelect(menu_layout::Row row, int index);
    void DrawNoGoldDialog(const Styles& styles, const menu_layout::MenuRects& r);
    // The loading bar (menu_loading.cpp).
    void DrawLoadingBar();

    // A button the keyboard can reach as well: clicked, or focused when Enter is pressed. The
    // page's default button holds the focus until the keyboard moves it.
    bool FocusButton(const engine::ScreenRect& rect, const char* text, const engine::GuiStyle& style,
                     bool pageDefault = false, bool focusable = true);
    // The retained widgets of the options panel, for the keyboard.
    void OfferOptionsPanel();
    // Shows or hides the options panel's parts, the one list of them.
    void ShowOptionsPanel(bool shown);
    void ShowOptionValues();
    void DrawFocus(const menu_layout::MenuRects& r);
    void PlayClick();
    // The GUI scale for the screen as it is now: a resize or a switch to full screen lays the
    // pages out again on the pass it happens.
    void FollowScreenSize();
    menu_layout::Art art() const;
    bool layoutPass() const;

    MenuFocus focus_;
    double quitAskedAt_ = -1.0;
    const teams::Team* wanted_ =
        nullptr;  // the side the no-gold dialog is about  // world time of the back press that asked, or -1
};

// Defined after the class, where the start values in Statics are complete.
inline Menu::Statics Menu::statics_;

}  // namespace touchline
