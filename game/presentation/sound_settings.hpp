#pragma once
// The player's master volume and mute, kept in the store (store_keys.hpp) and applied to every
// sound. M mutes and unmutes. The app keeps one
// across scene loads, so the keys work in the menu and the match alike. A press of M shows
// "Sound off" or "Sound on" over the game for a moment, since a silent game looks the same
// either way.
#include <cstdint>

#include "engine/core/component.hpp"

namespace touchline {

class SoundSettings : public engine::Component {
public:
    static constexpr std::uint64_t kNoticeFrames = 90;  // a second and a half

    SoundSettings() : Component(GuiOverlay{}) {}

    // Sets the master volume from the store.
    static void Apply(engine::World& world);

    void Start() override;
    void Update() override;
    void OnGUI() override;

private:
    std::uint64_t noticeUntil_ = 0;  // the frame the notice goes at
};

}  // namespace touchline
