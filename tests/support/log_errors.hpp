#pragma once
// The error lines a world's log kept (it must be told to keep recent lines).
#include <string>
#include <vector>

#include "engine/log/log.hpp"

namespace touchline::testing {

inline std::vector<std::string> ErrorLines(const engine::Log& log) {
    std::vector<std::string> out;
    for (const auto& line : log.recent()) {
        if (line.level == engine::Log::Level::Error) out.push_back(line.text);
    }
    return out;
}

}  // namespace touchline::testing
