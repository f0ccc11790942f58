#pragma once
// Text from outside the game made safe for one log line.
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// `text` with control characters and backslashes written as escapes (\n, \t, \x1b, \\), cut to
// `maxBytes` of the original with a note of its full length, so that a name from outside can
// neither break a log line in two nor fill the log.
std::string Printable(std::string_view text, std::size_t maxBytes = 64);

// `text` with its control characters written as escapes and everything else, backslashes too, as
// it is: what the log does to every line, so that text already made Printable passes unchanged.
std::string OneLine(std::string_view text);

}  // namespace engine
