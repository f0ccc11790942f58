#include "game/match/gold.hpp"

#include <cstdint>
#include <limits>

#include "engine/store/store.hpp"
#include "game/common/store_keys.hpp"
#include "game/match/in_game_state_script.hpp"

namespace touchline::gold {

int SaturatingAdd(int total, int amount) {
    const std::int64_t sum = static_cast<std::int64_t>(total) + amount;
    if (sum > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
    if (sum < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
    return static_cast<int>(sum);
}

bool Change(engine::Store& store, int amount) {
    InGameState_Script::golden = SaturatingAdd(InGameState_Script::golden, amount);
    return store.Set(store_keys::kGolden, InGameState_Script::golden);
}

}  // namespace touchline::gold
