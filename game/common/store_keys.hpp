#pragma once
// Every key the game keeps in the store, with its type, default and range. A value read through
// one of these is brought into its range, so a store edited by hand or by a broken build cannot
// start the clock at an undefined time or send the opponents off the pitch. The six ownership
// keys of the paid teams belong with the teams.
#include <climits>

#include "engine/store/store_key.hpp"

namespace touchline::store_keys {

// The gold total; a reward may be negative, so any integer is a total.
inline constexpr engine::StoreKey<int> kGolden{"golden", 0, INT_MIN, INT_MAX};
// The two settings of the options panel, as its sliders give them.
inline constexpr engine::StoreKey<float> kTimerate{"timerate", 0.0f, 0.0f, 1.0f};
inline constexpr engine::StoreKey<float> kDiff{"diff", 0.0f, 0.0f, 1.0f};
// The master volume (absent: full) and mute (1 while muted).
inline constexpr engine::StoreKey<float> kVolume{"volume", 1.0f, 0.0f, 1.0f};
inline constexpr engine::StoreKey<int> kMute{"mute", 0, 0, 1};
// The window's cap on pictures a second, 30 or 60.
inline constexpr engine::StoreKey<int> kFpsCap{"fps_cap", 60, 30, 60};

}  // namespace touchline::store_keys
