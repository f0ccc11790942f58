#pragma once
// The game's two scenes by index: the front end and the match. The content registers their
// builders under these; the game and the app load them by these.
namespace touchline {

inline constexpr int kFrontEndScene = 0;
inline constexpr int kMatchScene = 1;

}  // namespace touchline
