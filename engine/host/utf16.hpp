#pragma once
// UTF-16 text (what a Java string holds) as UTF-8. Java's own "modified UTF-8" is not UTF-8: it
// writes U+0000 as two bytes and characters beyond U+FFFF as two three-byte halves, so text that
// crosses from Java is converted from its UTF-16 units instead.
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Nothing when `text` holds a surrogate half without its partner. U+0000 is kept as a zero byte.
std::optional<std::string> Utf16ToUtf8(std::u16string_view text);

}  // namespace engine
