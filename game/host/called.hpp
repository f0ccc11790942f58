#pragma once
// Receives the host's gold reward after a rewarded advert.
#include <optional>
#include <string_view>

#include "engine/core/component.hpp"

namespace touchline {

class called : public engine::Component {
public:
    // The host's reward: closes the no-gold dialog and adds `add` (a decimal integer) to the gold.
    void addgolds(std::string_view add);

    bool OnMessage(std::string_view method, std::string_view argument) override;

    // `text` as a signed 32-bit decimal integer; nothing when it is not exactly one.
    static std::optional<int> ParseAmount(std::string_view text);
};

}  // namespace touchline
