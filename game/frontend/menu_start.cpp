// The menu's start-up, the settings it stores, the options panel's handlers and the helpers that
// every page uses.
#include <cmath>
#include <string>

#include "engine/core/world.hpp"
#include "engine/gui/gui.hpp"
#include "engine/store/store.hpp"
#include "game/ball/sphere.hpp"
#include "game/common/store_keys.hpp"
#include "game/frontend/menu.hpp"
#include "game/match/in_game_state_script.hpp"
#include "game/presentation/camera_script.hpp"

namespace touchline {

void Menu::Start() {
    engine::World& w = world();

    engine::Resources& res = w.resources();
    const auto load = [&res](const char* path) { return res.Load<engine::Texture>(path); };
    next = load("next");
    front = load("font");
    blacks = load("blacks");
    bai = load("baidi");
    locks = load("lock");
    golden = load("golden");
    di = load("di");
    buttos = load("joystick_base");
    shuoming = load("getball");
    vs = load("vs");
    red = load("freshd");  // crosswise: the opponent row's frame
    bakl = load("bakl");
    freshd = load("red");  // crosswise: the home row's and the formations' frame
    for (const teams::Row row : {teams::kHomeRow, teams::kOpponentRow}) {
        for (std::size_t i = 0; i < teams::kPerRow; ++i) {
            flags[row][i] = load(teams::kTeams[row][i].flag);
            placeholders[row][i] = load(teams::kTeams[row][i].placeholder);
        }
    }
    bg = load("bg");
    ra = load("ra");
    rb = load("rb");
    rc = load("rc");
    rd = load("rd");
    re = load("re");
    rf = load("rf");
    rg = load("rg");
    rh = load("rh");
    backs = load("backs");
    p1 = load("p1");
    OPTIONS = load("OPTIONS");
    focusFrame = load("menu/focus_frame");
    FollowScreenSize();  // the scale depends on the pictures' sizes

    uiRect = {0.0f, 0.0f, static_cast<float>(w.screen().width), static_cast<float>(w.screen().height)};

    ShowOptionsPanel(false);
    if (Sliderload) Sliderload->SetActive(false);

    timess = Sliderb ? Sliderb->GetComponent<engine::UiSlider>() : nullptr;
    diff_slide = Slider ? Slider->GetComponent<engine::UiSlider>() : nullptr;
    loading = Sliderload ? Sliderload->GetComponent<engine::UiSlider>() : nullptr;
    bt = Button ? Button->GetComponent<engine::UiButton>() : nullptr;
    if (bt) bt->onClick = [this] { diss(); };

    pressonce = 0;

    engine::Store& store = w.store();
    if (timess) timess->SetValue(store.Get(store_keys::kTimerate));
    if (diff_slide) diff_slide->SetValue(store.Get(store_keys::kDiff));

    for (const teams::Row row : {teams::kHomeRow, teams::kOpponentRow}) {
        for (std::size_t i = 0; i < teams::kPerRow; ++i) {
            const char* key = teams::kTeams[row][i].key;
            ownership[row][i] = key != nullptr ? store.GetInt(key) : 0;
        }
    }

    InGameState_Script::golden = store.Get(store_keys::kGolden);
}

void Menu::StoreSettings() {
    engine::Store& store = world().store();
    if (timess) {
        timerate = timess->value();
        store.Set(store_keys::kTimerate, timerate);
    }
    if (diff_slide) {
        diff = diff_slide->value();
        store.Set(store_keys::kDiff, diff);
    }
}

std::string Menu::MatchLengthText(float value) {
    return "MATCH LENGTH  " + Sphere::ClockText(Sphere::StartSecondsFor(value));
}

std::string Menu::DifficultyText(float value) {
    // The computer's side runs at half pace at 0% and at full pace at 100%.
    return "DIFFICULTY  " + std::to_string(static_cast<int>(std::lround(value * 100.0f))) + "%";
}

void Menu::ShowOptionValues() {
    const auto show = [](const ObjectRef& label, const std::string& text) {
        if (!label) return;
        if (auto* t = label->GetComponent<engine::GuiText>()) t->text = text;
    };
    if (timess) show(Text, MatchLengthText(timess->value()));
    if (diff_slide) show(Textxb, DifficultyText(diff_slide->value()));
}

void Menu::changebg() { soundon = soundon == 0 ? 1 : 0; }

void Menu::diss() {
    ShowOptionsPanel(false);
    showset = 0;
}

void Menu::ShowOptionsPanel(bool shown) {
    for (const ObjectRef& o : {Imageset, Button, Slider, Sliderb, Text, Textxb}) {
        if (o) o->SetActive(shown);
    }
    // The sound switch is part of the panel but never shown.
    if (on) on->SetActive(false);
}

void Menu::FollowScreenSize() {
    const engine::Screen& s = world().screen();
    Camera_Script::scals = menu_layout::FittingScale(s.width, s.height, art(), s.safe);
}

menu_layout::Screen Menu::screen() const {
    const engine::Screen& s = world().screen();
    return {s.width, s.height, Camera_Script::scals, s.safe};
}

menu_layout::Art Menu::art() const {
    using menu_layout::SizeOf;
    return {SizeOf(golden),
            SizeOf(shuoming),
            SizeOf(OPTIONS),
            SizeOf(backs),
            SizeOf(ra),
            SizeOf(rb),
            SizeOf(rc),
            SizeOf(flags[teams::kHomeRow][1]),
            SizeOf(flags[teams::kHomeRow][0]),
            SizeOf(front),
            SizeOf(next),
            SizeOf(vs)};
}

menu_layout::MenuRects Menu::rects() const { return menu_layout::Compute(screen(), art()); }

bool Menu::layoutPass() const { return world().gui().currentPass() == engine::GuiPass::Layout; }

void Menu::PlayClick() {
    if (!_audioSource) return;
    _audioSource->clip = world().resources().Load<engine::AudioClip>("Button_Back");
    _audioSource->Play();
}

bool Menu::FocusButton(const engine::ScreenRect& rect, const char* text, const engine::GuiStyle& style,
                       bool pageDefault, bool focusable) {
    const bool clicked = world().gui().Button(rect, text, style);
    const bool entered = focusable && focus_.Offer(rect, pageDefault);
    return clicked || entered;
}

}  // namespace touchline
