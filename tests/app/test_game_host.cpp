// The app's choice of host: the game's calls go to the activity class the build names.
#include <gtest/gtest.h>

#include <memory>

#include "app/game_host.hpp"
#include "engine/log/log.hpp"

namespace touchline {
namespace {

TEST(GameHost, CallsGoToTheBuildsActivityClassAndAreLogged) {
    engine::Log log;
    log.KeepRecent(8);
    const std::unique_ptr<engine::HostBridge> host = MakeGameHost(log);
    EXPECT_EQ(host->activityClass(), TOUCHLINE_HOST_ACTIVITY_CLASS);
    host->CallStatic("callAD");
    EXPECT_TRUE(log.Contains(std::string("host: ") + TOUCHLINE_HOST_ACTIVITY_CLASS + ".callAD()"));
}

}  // namespace
}  // namespace touchline
