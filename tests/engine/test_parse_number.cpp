/*
 * Checks that text is read as a number just as std::from_chars reads it, with the whole text used
 * up and values too large or too small refused. One table of texts and expected doubles serves two
 * tests: one against the written values, the other against from_chars itself where the library has
 * it. Both compare doubles through ExpectSame. Floats and the C locale have tests of their own.
 */
#include <gtest/gtest.h>

#include <charconv>
#include <clocale>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/parse_number.hpp"

namespace {

struct Case {
    std::string_view text;
    std::optional<double> value;  // empty: refused; NaN: a NaN
};

constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// What from_chars reads, and refuses, in the texts people and scripts type.
const Case kDoubleCases[] = {
    {"0", 0.0},
    {"-0", -0.0},
    {"12", 12.0},
    {"00012", 12.0},
    {"0.5", 0.5},
    {".5", 0.5},
    {"1.", 1.0},
    {"-2.25", -2.25},
    {"1e5", 1e5},
    {"1E5", 1e5},
    {"2.5e-3", 2.5e-3},
    {"1e+2", 100.0},
    {"1e-310", 1e-310},
    {"0e-999", 0.0},
    {"inf", kInf},
    {"-Infinity", -kInf},
    {"nan", kNan},
    {"-NaN", kNan},
    {"nan(x_1)", kNan},
    {"", std::nullopt},
    {"-", std::nullopt},
    {".", std::nullopt},
    {"+1", std::nullopt},
    {" 1", std::nullopt},
    {"1 ", std::nullopt},
    {"1e", std::nullopt},
    {"1e+", std::nullopt},
    {"1.2.3", std::nullopt},
    {"0x10", std::nullopt},
    {"1,5", std::nullopt},
    {"infin", std::nullopt},
    {"nan(", std::nullopt},
    {"nan(a-b)", std::nullopt},
    {"--1", std::nullopt},
    {"1e999", std::nullopt},
    {"-1e999", std::nullopt},
    {"2e-324", std::nullopt},  // rounds to zero
};

// Compares presence first, then the value. A NaN is not equal even to itself, so it is checked by
// kind. Zero equals minus zero, so the sign is checked separately, which is what tells "-0" from
// "0". A failed ASSERT leaves this function only, and the caller's loop goes on with the next
// text.
void ExpectSame(std::optional<double> got, std::optional<double> want, std::string_view text) {
    ASSERT_EQ(got.has_value(), want.has_value()) << '"' << text << '"';
    if (!want) return;
    if (std::isnan(*want)) {
        EXPECT_TRUE(std::isnan(*got)) << text;
    } else {
        EXPECT_EQ(*got, *want) << text;
        EXPECT_EQ(std::signbit(*got), std::signbit(*want)) << text;
    }
}

TEST(ParseNumber, DoublesAsFromCharsReadsThem) {
    for (const Case& c : kDoubleCases) ExpectSame(engine::ParseDouble(c.text), c.value, c.text);
}

TEST(ParseNumber, FloatsRefuseWhatOverflowsOrVanishesInAFloat) {
    EXPECT_EQ(engine::ParseFloat("0.25"), 0.25f);
    // The largest float is about 3.403e38, so this still fits and 3.5e38 below does not.
    EXPECT_EQ(engine::ParseFloat("3.4e38"), 3.4e38f);
    EXPECT_EQ(engine::ParseFloat("1e-45"), 1e-45f);  // the smallest subnormal survives
    EXPECT_FALSE(engine::ParseFloat("3.5e38"));
    // Less than half of the smallest subnormal, about 1.4e-45, so it would round to zero.
    EXPECT_FALSE(engine::ParseFloat("1e-46"));
    EXPECT_FALSE(engine::ParseFloat("+0.5"));
    // Read as a float directly, not through a double (which would round twice).
    EXPECT_EQ(engine::ParseFloat("1.00000005960464477539062500000001"), 1.00000011920928955078125f);
}

// Where the standard library has from_chars for floating point, it is the reference.
TEST(ParseNumber, AgreesWithFromCharsWhereTheLibraryHasIt) {
#if defined(__cpp_lib_to_chars)
    for (const Case& c : kDoubleCases) {
        double d = -7.0;
        const auto [ptr, ec] = std::from_chars(c.text.data(), c.text.data() + c.text.size(), d);
        // from_chars also succeeds when it stops early: of "1.2.3" it reads 1.2. The end pointer
        // shows whether the whole text was used.
        const bool read = ec == std::errc() && ptr == c.text.data() + c.text.size();
        ExpectSame(engine::ParseDouble(c.text), read ? std::optional<double>(d) : std::nullopt, c.text);
        float f = -7.0f;
        const auto [fptr, fec] = std::from_chars(c.text.data(), c.text.data() + c.text.size(), f);
        const bool fread = fec == std::errc() && fptr == c.text.data() + c.text.size();
        const std::optional<float> got = engine::ParseFloat(c.text);
        ASSERT_EQ(got.has_value(), fread) << c.text;
        if (fread && !std::isnan(f)) {
            EXPECT_EQ(*got, f) << c.text;
        }
    }
#else
    GTEST_SKIP() << "this standard library has no floating-point from_chars";
#endif
}

// A locale whose decimal separator is a comma changes nothing.
TEST(ParseNumber, TheLocaleDoesNotChangeThePoint) {
    // Copied into a string, because a later setlocale call may overwrite the text this pointer
    // leads to.
    const std::string before = std::setlocale(LC_NUMERIC, nullptr);
    const char* chosen = nullptr;
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8"}) {
        if ((chosen = std::setlocale(LC_NUMERIC, name)) != nullptr) break;
    }
    if (chosen == nullptr) GTEST_SKIP() << "no locale with a decimal comma here";
    const std::optional<double> half = engine::ParseDouble("0.5");
    const std::optional<double> comma = engine::ParseDouble("0,5");
    // Put back before anything is checked: the locale belongs to the whole process and would reach
    // the tests that run later.
    std::setlocale(LC_NUMERIC, before.c_str());
    EXPECT_EQ(half, 0.5);
    EXPECT_FALSE(comma);
}

}  // namespace
