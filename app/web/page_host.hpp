#pragma once
// The page as the adverts' host. The game's host calls go to functions the page that embeds the
// game may provide, window.touchlineHost.callAD() and .callAD2(); the page sends the gold of a
// rewarded advert back with window.touchlineReward(gold), which posts it to the game's host
// queue as a phone's host would. Without them the game's own reward panel stands in.
#include "engine/core/world.hpp"

namespace touchline::web {

// Offers the world's host calls to the page first.
void HostAdvertsInPage(engine::World& world);

}  // namespace touchline::web
