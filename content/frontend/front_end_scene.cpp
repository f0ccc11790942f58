#include "content/frontend/front_end_scene.hpp"

#include "content/frontend/centred_widget.hpp"
#include "content/host_receiver.hpp"
#include "engine/audio/audio.hpp"
#include "engine/gui/retained.hpp"
#include "engine/resources/resources.hpp"
#include "game/common/store_keys.hpp"
#include "game/frontend/menu.hpp"

namespace content {

namespace {

using engine::Vec2;
using frontend::CentredWidget;

constexpr const char* kFontPath = "Fonts/Menu";

// Both sliders run from 0 to 1: the clock then starts between 5:00 and 8:20, and the computer's
// side runs at half to full pace.
// The sliders give what the store keeps for them.
constexpr float kSliderMin = touchline::store_keys::kTimerate.lo;
constexpr float kSliderMax = touchline::store_keys::kTimerate.hi;

// The options panel, in units of a screen 500 pixels high, from the screen's centre.
constexpr Vec2 kPanelSize{400.0f, 300.0f};
constexpr float kSliderWidth = 300.0f;
constexpr float kSliderHeight = 28.0f;
constexpr int kLabelFont = 24;

struct Pieces {
    const engine::Texture* track;
    const engine::Texture* fill;
    const engine::Texture* knob;
    const engine::Font* font;
};

engine::GameObject& Widget(engine::World& world, engine::GameObject& parent, const char* name, Vec2 offset,
                           Vec2 size, int fontSize = 0) {
    engine::GameObject& o = world.CreateObject(name);
    o.transform().SetParent(&parent.transform());
    auto& place = o.AddComponent<CentredWidget>();
    place.offset = offset;
    place.size = size;
    place.fontSize = fontSize;
    return o;
}

engine::UiSlider& OptionSlider(engine::World& world, engine::GameObject& parent, const char* name, float y,
                               const Pieces& art) {
    engine::GameObject& o = Widget(world, parent, name, {0.0f, y}, {kSliderWidth, kSliderHeight});
    auto& slider = o.AddComponent<engine::UiSlider>();
    slider.SetRange(kSliderMin, kSliderMax);
    slider.trackTexture = art.track;
    slider.fillTexture = art.fill;
    slider.handleTexture = art.knob;
    slider.trackColor = slider.fillColor = slider.handleColor = engine::Vec4(1.0f);
    return slider;
}

engine::GuiText& Label(engine::World& world, engine::GameObject& parent, const char* name, const char* text,
                       float y, const Pieces& art) {
    engine::GameObject& o = Widget(world, parent, name, {0.0f, y}, {kSliderWidth, 30.0f}, kLabelFont);
    auto& label = o.AddComponent<engine::GuiText>();
    label.text = text;
    label.font = art.font;
    label.color = {0.86f, 0.92f, 0.98f, 1.0f};
    return label;
}

engine::UiButton& PanelButton(engine::World& world, engine::GameObject& parent, const char* name,
                              const char* text, Vec2 offset, const Pieces& art) {
    engine::GameObject& o = Widget(world, parent, name, offset, {150.0f, 44.0f}, 24);
    auto& button = o.AddComponent<engine::UiButton>();
    button.label = text;
    button.texture = world.resources().Load<engine::Texture>("blacks");
    button.style.font = art.font;
    button.style.alignment = engine::TextAnchor::MiddleCenter;
    button.style.textColor = {1.0f, 1.0f, 1.0f, 1.0f};
    return button;
}

void BuildBackdrop(engine::World& world) {
    engine::GameObject& o = world.CreateObject("Backdrop");
    o.AddComponent<CentredWidget>().fillScreen = true;
    o.AddComponent<engine::GuiTexture>().texture = world.resources().Load<engine::Texture>("bg");
}

void BuildOptionsPanel(engine::World& world, touchline::Menu& menu, const Pieces& art) {
    engine::GameObject& root = menu.gameObject();
    engine::GameObject& image = Widget(world, root, "Imageset", {0.0f, 0.0f}, kPanelSize);
    image.AddComponent<engine::GuiTexture>().texture =
        world.resources().Load<engine::Texture>("menu/options_panel");
    menu.Imageset = &image;
    menu.Text = &Label(world, root, "Text", "MATCH LENGTH", -68.0f, art).gameObject();
    menu.Sliderb = &OptionSlider(world, root, "Sliderb", -36.0f, art).gameObject();
    menu.Textxb = &Label(world, root, "Textxb", "DIFFICULTY", 8.0f, art).gameObject();
    menu.Slider = &OptionSlider(world, root, "Slider", 40.0f, art).gameObject();
    menu.Button = &PanelButton(world, root, "Button", "CLOSE", {0.0f, 104.0f}, art).gameObject();
    // The sound switch: the game keeps the setting but never shows this.
    engine::UiButton& sound = PanelButton(world, root, "on", "SOUND", {120.0f, 104.0f}, art);
    sound.onClick = [&menu] { menu.changebg(); };
    menu.on = &sound.gameObject();
}

void BuildLoadingBar(engine::World& world, touchline::Menu& menu, const Pieces& art) {
    engine::GameObject& o = Widget(world, menu.gameObject(), "Sliderload", {0.0f, 0.0f}, {420.0f, 22.0f});
    o.GetComponent<CentredWidget>()->followsLocalPosition = true;
    auto& bar = o.AddComponent<engine::UiSlider>();
    bar.interactable = false;
    bar.handleVisible = false;
    bar.trackTexture = art.track;
    bar.fillTexture = art.fill;
    bar.trackColor = bar.fillColor = engine::Vec4(1.0f);
    menu.Sliderload = &o;
}

}  // namespace

void BuildFrontEndScene(engine::World& world) {
    engine::Resources& res = world.resources();
    const Pieces art{res.Load<engine::Texture>("menu/slider_track"),
                     res.Load<engine::Texture>("menu/slider_fill"),
                     res.Load<engine::Texture>("menu/slider_knob"), res.Load<engine::Font>(kFontPath)};
    BuildBackdrop(world);

    engine::GameObject& o = world.CreateObject("Menu");
    auto& menu = o.AddComponent<touchline::Menu>();
    menu._audioSource = &o.AddComponent<engine::AudioSource>();
    menu.font = art.font;
    BuildOptionsPanel(world, menu, art);
    BuildLoadingBar(world, menu, art);

    EnsureHostReceiver(world);
}

}  // namespace content
