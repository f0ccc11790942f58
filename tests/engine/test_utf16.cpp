// Text from Java's UTF-16 to UTF-8, at each length boundary and with broken surrogate pairs.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/host/utf16.hpp"

using namespace std::string_literals;

namespace {

TEST(Utf16ToUtf8, EncodesEachCharacterAtItsLengthOrRefusesABrokenPair) {
    struct Case {
        const char* name;
        std::u16string in;
        std::optional<std::string> out;
    };
    const Case cases[] = {
        {"empty", u"", ""},
        {"ASCII", u"-120", "-120"},
        {"U+0000 as one zero byte", u"4\u00002"s,
         "4\0"
         "2"s},
        {"last one-byte", u"\u007f", "\x7f"},
        {"first two-byte", u"\u0080", "\xc2\x80"},
        {"last two-byte", u"\u07ff", "\xdf\xbf"},
        {"first three-byte", u"\u0800", "\xe0\xa0\x80"},
        {"last before the surrogates", u"\ud7ff", "\xed\x9f\xbf"},
        {"first after the surrogates", u"\ue000", "\xee\x80\x80"},
        {"last three-byte", u"\uffff", "\xef\xbf\xbf"},
        {"first pair", u"\U00010000", "\xf0\x90\x80\x80"},
        {"last pair", u"\U0010ffff", "\xf4\x8f\xbf\xbf"},
        {"pair between text", u"1\U0001F4B02",
         "1\xf0\x9f\x92\xb0"
         "2"},
        {"high half at the end", u"1\xd800"s, std::nullopt},
        {"high half before text",
         u"\xdbff"
         "1"s,
         std::nullopt},
        {"two high halves", u"\xd800\xd800"s, std::nullopt},
        {"low half alone", u"\xdc00"s, std::nullopt},
        {"halves the wrong way round", u"\xdc00\xd800"s, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(engine::Utf16ToUtf8(c.in), c.out);
    }
}

}  // namespace
