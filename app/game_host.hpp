#pragma once
// The host the game talks to, chosen by the app: the engine only knows the bridge. The build
// setting TOUCHLINE_HOST_ACTIVITY_CLASS names the host activity class. Built with the JNI host
// (TOUCHLINE_HOST_JNI, for Android), the calls go to that Java class through the VM that loaded
// the game's library and its texts go to the reward's receiver (host_names.hpp); elsewhere each
// call is logged by the desktop host.
#include <memory>

#include "engine/host/host_bridge.hpp"
#include "engine/log/log.hpp"

namespace touchline {

std::unique_ptr<engine::HostBridge> MakeGameHost(engine::Log& log);

}  // namespace touchline
