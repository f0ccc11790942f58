#include "app/game_host.hpp"

namespace touchline {

std::unique_ptr<engine::HostBridge> MakeGameHost(engine::Log& log) {
    return std::make_unique<engine::DesktopHost>(log, TOUCHLINE_HOST_ACTIVITY_CLASS);
}

}  // namespace touchline
