#include "game/presentation/sound_settings.hpp"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio.hpp"
#include "engine/core/world.hpp"
#include "engine/gui/gui.hpp"
#include "engine/input/input.hpp"
#include "engine/store/store.hpp"
#include "game/common/store_keys.hpp"

namespace touchline {

void SoundSettings::Apply(engine::World& world) {
    const engine::Store& store = world.store();
    world.audio().SetMasterVolume(store.Get(store_keys::kMute) != 0 ? 0.0f : store.Get(store_keys::kVolume));
}

void SoundSettings::Start() { Apply(world()); }

void SoundSettings::Update() {
    if (!world().input().GetKeyDown(engine::KeyCode::M)) return;
    engine::Store& store = world().store();
    store.Set(store_keys::kMute, store.Get(store_keys::kMute) != 0 ? 0 : 1);
    Apply(world());
    noticeUntil_ = world().time().frameCount + kNoticeFrames;
}

void SoundSettings::OnGUI() {
    if (world().time().frameCount >= noticeUntil_) return;
    const engine::Screen& screen = world().screen();
    const float s = static_cast<float>(screen.height) / 720.0f;
    const float w = 260.0f * s;
    const float h = 56.0f * s;
    // Below the match's clock and the menu's gold counter.
    const engine::ScreenRect box{(static_cast<float>(screen.width) - w) / 2.0f, 110.0f * s, w, h};
    engine::Gui& gui = world().gui();
    gui.DrawRect(box, {0.0f, 0.0f, 0.0f, 0.7f});
    engine::GuiStyle style;
    style.alignment = engine::TextAnchor::MiddleCenter;
    style.fontSize = static_cast<int>(std::lround(30.0f * s));
    gui.Label(box, world().store().Get(store_keys::kMute) != 0 ? "Sound off" : "Sound on", style);
}

}  // namespace touchline
