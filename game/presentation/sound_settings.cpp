#include "game/presentation/sound_settings.hpp"

#include <algorithm>

#include "engine/audio/audio.hpp"
#include "engine/core/world.hpp"
#include "engine/input/input.hpp"
#include "engine/store/store.hpp"

namespace touchline {

void SoundSettings::Apply(engine::World& world) {
    const engine::Store& store = world.store();
    const float volume = std::clamp(store.GetFloat(kVolumeKey, 1.0f), 0.0f, 1.0f);
    world.audio().SetMasterVolume(store.GetInt(kMuteKey) != 0 ? 0.0f : volume);
}

void SoundSettings::Start() {
    Apply(world());
}

void SoundSettings::Update() {
    if (!world().input().GetKeyDown(engine::KeyCode::M)) return;
    engine::Store& store = world().store();
    store.SetInt(kMuteKey, store.GetInt(kMuteKey) != 0 ? 0 : 1);
    Apply(world());
}

}  // namespace touchline
