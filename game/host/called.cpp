#include "game/host/called.hpp"

#include <charconv>
#include <cstdint>
#include <limits>

#include "engine/core/world.hpp"
#include "engine/store/store.hpp"
#include "game/frontend/menu.hpp"
#include "game/match/in_game_state_script.hpp"

namespace touchline {

std::optional<int> called::ParseAmount(std::string_view text) {
    // Strict: an optional sign and digits, nothing around them, within 32 bits.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-') return std::nullopt;
    }
    std::int32_t value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

int called::SaturatingAdd(int total, int amount) {
    const std::int64_t sum = static_cast<std::int64_t>(total) + amount;
    if (sum > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
    if (sum < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
    return static_cast<int>(sum);
}

void called::addgolds(std::string_view add) {
    Menu::showmessage = 0;  // the no-gold dialog closes whatever the amount
    // A malformed amount changes nothing; a huge one holds the total at the limit rather than
    // wrapping it round to a negative balance.
    const std::optional<int> amount = ParseAmount(add);
    if (!amount) return;
    InGameState_Script::golden = SaturatingAdd(InGameState_Script::golden, *amount);
    // Saved at once: otherwise the reward is lost if the app closes before the next purchase.
    world().store().SetInt("golden", InGameState_Script::golden);
}

bool called::OnMessage(std::string_view method, std::string_view argument) {
    if (method != "addgolds") return false;
    addgolds(argument);
    return true;
}

}  // namespace touchline
