// The menu's start-up, the settings it stores, the options panel's handlers and the helpers that
// every page uses.
#include "engine/core/world.hpp"
#include "engine/gui/gui.hpp"
#include "engine/store/store.hpp"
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
    Peru = load("Peru");
    Poland = load("Poland");
    Portugal = load("Portugal");
    Sweden = load("Sweden");
    blacks = load("blacks");
    bai = load("baidi");
    Iceland = load("Iceland");
    Korea = load("Korea");
    Russia = load("Russia");
    Serbia = load("Serbia");
    locks = load("lock");
    golden = load("golden");
    di = load("di");
    buttos = load("joystick_base");
    shuoming = load("getball");
    vs = load("vs");
    red = load("freshd");  // crosswise: the opponent row's frame
    bakl = load("bakl");
    freshd = load("red");  // crosswise: the home row's and the formations' frame
    Brizal = load("Brizal");
    Aurstralia = load("Aurstralia");
    Argentina = load("Argentina");
    England = load("England");
    France = load("France");
    Germany = load("Germany");
    Mexico = load("Mexico");
    Spain = load("Spain");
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

    for (const ObjectRef& o : {Imageset, Button, Slider, Text, Textxb, on, Sliderb, Sliderload}) {
        if (o) o->SetActive(false);
    }

    timess = Sliderb ? Sliderb->GetComponent<engine::UiSlider>() : nullptr;
    diff_slide = Slider ? Slider->GetComponent<engine::UiSlider>() : nullptr;
    loading = Sliderload ? Sliderload->GetComponent<engine::UiSlider>() : nullptr;
    bt = Button ? Button->GetComponent<engine::UiButton>() : nullptr;
    if (bt) bt->onClick = [this] { diss(); };

    pressonce = 0;

    engine::Store& store = w.store();
    if (timess) timess->SetValue(store.Get(store_keys::kTimerate));
    if (diff_slide) diff_slide->SetValue(store.Get(store_keys::kDiff));

    Argentina_lock = store.GetInt("Argentina_lock");
    baxi = store.GetInt("baxi");
    faguo = store.GetInt("faguo");
    England_lock = store.GetInt("England_lock");
    Mexico_lock = store.GetInt("Mexico_lock");
    Spain_lock = store.GetInt("Spain_lock");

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

void Menu::changebg() { soundon = soundon == 0 ? 1 : 0; }

void Menu::diss() {
    for (const ObjectRef& o : {Imageset, Button, Slider, Sliderb, Text, Textxb, on}) {
        if (o) o->SetActive(false);
    }
    showset = 0;
}

void Menu::FollowScreenSize() {
    const engine::Screen& s = world().screen();
    Camera_Script::scals = menu_layout::FittingScale(s.width, s.height, art());
}

menu_layout::Screen Menu::screen() const {
    const engine::Screen& s = world().screen();
    return {s.width, s.height, Camera_Script::scals};
}

menu_layout::Art Menu::art() const {
    using menu_layout::SizeOf;
    return {SizeOf(golden), SizeOf(shuoming), SizeOf(OPTIONS),    SizeOf(backs), SizeOf(ra),   SizeOf(rb),
            SizeOf(rc),     SizeOf(Brizal),   SizeOf(Aurstralia), SizeOf(front), SizeOf(next), SizeOf(vs)};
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
