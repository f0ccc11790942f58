#pragma once
// The host the game talks to, chosen by the app: the engine only knows the bridge. The build
// setting TOUCHLINE_HOST_ACTIVITY_CLASS names the host activity class; on the desktop each call
// to it is logged.
#include <memory>

#include "engine/host/host_bridge.hpp"
#include "engine/log/log.hpp"

namespace touchline {

std::unique_ptr<engine::HostBridge> MakeGameHost(engine::Log& log);

}  // namespace touchline
