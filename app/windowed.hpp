#pragma once
// The two commands that need a window: playing, and rendering a screenshot.
#include "app/cli.hpp"

namespace touchline::app {

int RunPlay(const PlayCommand& cmd, const char* argv0);
int RunShot(const ShotCommand& cmd, const char* argv0);

}  // namespace touchline::app
