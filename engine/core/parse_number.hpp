#pragma once
// Decimal numbers from text, whole or not at all, the same on every standard library and in
// every locale: the form std::from_chars reads (an optional '-', digits with an optional point,
// an optional exponent; inf, infinity, nan, nan(chars)), without a leading '+', space or "0x".
// A finite text whose value is too large for the type, or so small that it becomes zero, is
// refused, as from_chars refuses it.
#include <optional>
#include <string_view>

namespace engine {

std::optional<double> ParseDouble(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

}  // namespace engine
