#include "game/host/called.hpp"

#include <charconv>
#include <cstdint>

#include "engine/core/world.hpp"
#include "game/frontend/menu.hpp"
#include "game/host/host_names.hpp"
#include "game/match/gold.hpp"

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

void called::addgolds(std::string_view add) {
    Menu::showmessage = 0;  // the no-gold dialog closes whatever the amount
    // A malformed amount changes nothing; a huge one holds the total at the limit rather than
    // wrapping it round to a negative balance.
    const std::optional<int> amount = ParseAmount(add);
    if (!amount) return;
    // Saved at once: otherwise the reward is lost if the app closes before the next purchase.
    gold::Change(world().store(), *amount);
}

bool called::OnMessage(std::string_view method, std::string_view argument) {
    if (method != host_names::kReward) return false;
    addgolds(argument);
    return true;
}

}  // namespace touchline
