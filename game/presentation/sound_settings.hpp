#pragma once
// The player's master volume and mute, kept in the store and applied to every sound: "volume"
// (0 to 1; absent means full) and "mute" (1 while muted). M mutes and unmutes. The app keeps one
// across scene loads, so the keys work in the menu and the match alike.
#include "engine/core/component.hpp"

namespace touchline {

class SoundSettings : public engine::Component {
public:
    static constexpr const char* kVolumeKey = "volume";
    static constexpr const char* kMuteKey = "mute";

    // Sets the master volume from the store.
    static void Apply(engine::World& world);

    void Start() override;
    void Update() override;
};

}  // namespace touchline
