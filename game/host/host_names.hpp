#pragma once
// The names by which the app's host sends a gold reward: the scene object that bears `called`
// and the method it invokes on it, with the amount as text. The phone's host, the desktop's
// stand-in and the receiver all take them from here.
namespace touchline::host_names {

inline constexpr const char* kReceiver = "Communicator";
inline constexpr const char* kReward = "addgolds";

}  // namespace touchline::host_names
