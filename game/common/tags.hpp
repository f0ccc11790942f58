#pragma once
// Tags of scene objects, compared by value.
namespace touchline::tags {

inline constexpr const char* kHomePlayer = "PlayerTeam1";
inline constexpr const char* kAwayPlayer = "OponentTeam";
inline constexpr const char* kHomeKeeper = "GoalKeeper";
inline constexpr const char* kAwayKeeper = "GoalKeeper_Oponent";
inline constexpr const char* kBall = "Ball";
inline constexpr const char* kMainCamera = "MainCamera";
inline constexpr const char* kJoystick = "joystick";
inline constexpr const char* kPlayerSelected = "PlayerSelected";
inline constexpr const char* kCornerOponent = "Corner_Oponent";
inline constexpr const char* kJumpLeft = "GoalKeeper_Jump_Left";
inline constexpr const char* kJumpRight = "GoalKeeper_Jump_Right";

}  // namespace touchline::tags
