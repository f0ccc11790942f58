#pragma once
// The one way the gold total changes: goals, rewards and purchases all go through here, so that
// every change saturates at the 32-bit limits the same way and is saved at once.
namespace engine {
class Store;
}

namespace touchline::gold {

// total + amount, held at the 32-bit limits instead of wrapping round to the other end.
int SaturatingAdd(int total, int amount);

// Adds `amount` (negative to spend) to InGameState_Script::golden and stores the new total under
// "golden". Returns whether it reached the disk.
bool Change(engine::Store& store, int amount);

}  // namespace touchline::gold
