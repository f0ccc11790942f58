#include "engine/host/desktop_reward_panel.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/gui/gui.hpp"
#include "engine/host/host_bridge.hpp"
#include "engine/input/input.hpp"
#include "engine/log/log.hpp"

namespace engine {

namespace {

// Laid out for a 720-pixel-high screen and scaled with the height.
constexpr float kDesignHeight = 720.0f;
constexpr float kPanelWidth = 760.0f;
constexpr float kPanelHeight = 250.0f;
constexpr float kButtonWidth = 260.0f;
constexpr float kButtonHeight = 56.0f;

constexpr Vec4 kShade{0.0f, 0.0f, 0.0f, 0.6f};
constexpr Vec4 kPanelFill{0.10f, 0.12f, 0.18f, 0.97f};
constexpr Vec4 kPanelEdge{0.95f, 0.78f, 0.20f, 1.0f};
constexpr Vec4 kButtonFill{0.30f, 0.33f, 0.42f, 1.0f};
constexpr Vec4 kFocusRing{1.0f, 1.0f, 1.0f, 1.0f};

float Scale(World& world) { return static_cast<float>(world.screen().height) / kDesignHeight; }

ScreenRect Grow(const ScreenRect& r, float by) {
    return {r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by};
}

}  // namespace

DesktopRewardPanel* DesktopRewardPanel::Install(World& world, std::string receiver, std::string message) {
    auto* host = dynamic_cast<DesktopHost*>(&world.host());
    if (host == nullptr) return nullptr;
    host->reward().receiver = std::move(receiver);
    host->reward().message = std::move(message);
    GameObject& o = world.CreateObject("Desktop Reward Panel");
    world.DontDestroyOnLoad(o);
    return &o.AddComponent<DesktopRewardPanel>();
}

DesktopHost* DesktopRewardPanel::Host() const { return dynamic_cast<DesktopHost*>(&world().host()); }

ScreenRect DesktopRewardPanel::PanelRect() const {
    const float s = Scale(world());
    const float w = kPanelWidth * s;
    const float h = kPanelHeight * s;
    const Screen& screen = world().screen();
    return {(static_cast<float>(screen.width) - w) * 0.5f, (static_cast<float>(screen.height) - h) * 0.5f, w,
            h};
}

ScreenRect DesktopRewardPanel::CloseButtonRect() const {
    const float s = Scale(world());
    const ScreenRect panel = PanelRect();
    const float w = kButtonWidth * s;
    const float h = kButtonHeight * s;
    return {panel.x + (panel.width - w) * 0.5f, panel.yMax() - h - 24.0f * s, w, h};
}

void DesktopRewardPanel::Open() {
    open_ = true;
    secondsLeft_ = Host()->reward().seconds;
    world().log().Info("desktop reward panel: open, " + std::to_string(Host()->reward().gold) +
                       " gold to come");
}

void DesktopRewardPanel::Close(const char* why) {
    open_ = false;
    world().log().Info(std::string("desktop reward panel: closed, ") + why);
}

void DesktopRewardPanel::Update() {
    DesktopHost* host = Host();
    if (host == nullptr) return;
    const int asked = host->TakeRewardRequests();
    if (!open_) {
        if (asked > 0) Open();
        return;  // the countdown starts with the next frame
    }
    if (asked > 0) world().log().Info("desktop reward panel: already open");
    Input& input = world().input();
    for (const KeyCode key : {KeyCode::Escape, KeyCode::Return}) {
        if (input.GetKeyDown(key)) {
            input.UseKey(key);  // the scene underneath must not take it as its own back key
            Close("no reward");
            return;
        }
    }
    secondsLeft_ -= world().time().deltaTime;
    if (secondsLeft_ > 0.0f) return;
    const DesktopReward& reward = host->reward();
    host->Post(reward.receiver, reward.message, std::to_string(reward.gold));
    Close(("reward of " + std::to_string(reward.gold) + " gold sent").c_str());
}

void DesktopRewardPanel::OnGUI() {
    if (!open_) return;
    Gui& gui = world().gui();
    const float s = Scale(world());
    const Screen& screen = world().screen();
    const ScreenRect whole{0.0f, 0.0f, static_cast<float>(screen.width), static_cast<float>(screen.height)};
    const ScreenRect panel = PanelRect();
    const ScreenRect close = CloseButtonRect();

    GuiStyle text;
    text.alignment = TextAnchor::MiddleCenter;
    GuiStyle title = text;
    title.fontSize = static_cast<int>(std::lround(34.0f * s));
    title.textColor = kPanelEdge;
    GuiStyle note = text;
    note.fontSize = static_cast<int>(std::lround(20.0f * s));
    note.textColor = {0.85f, 0.87f, 0.92f, 1.0f};
    GuiStyle label = text;
    label.fontSize = static_cast<int>(std::lround(24.0f * s));

    gui.DrawRect(whole, kShade);
    gui.DrawRect(Grow(panel, 3.0f * s), kPanelEdge);
    gui.DrawRect(panel, kPanelFill);
    const int count = static_cast<int>(std::ceil(std::max(secondsLeft_, 0.0f)));
    const std::string line = "Reward (desktop): +" + std::to_string(Host()->reward().gold) + " gold in " +
                             std::to_string(count) + "...";
    gui.Label({panel.x, panel.y + 28.0f * s, panel.width, 50.0f * s}, line, title);
    gui.Label({panel.x, panel.y + 88.0f * s, panel.width, 40.0f * s},
              "The desktop's stand-in for a rewarded advert", note);
    // The one button always has the keyboard's focus: Enter presses it, as Escape does.
    gui.DrawRect(Grow(close, 3.0f * s), kFocusRing);
    gui.DrawRect(close, kButtonFill);
    if (gui.Button(close, "Close (no reward)", label)) {
        Close("no reward");
        return;
    }
    // Presses anywhere else are the panel's too: nothing under it is pressed while it shows.
    gui.Button(whole, std::string_view{});
}

}  // namespace engine
