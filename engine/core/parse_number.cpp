#include "engine/core/parse_number.hpp"

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <string>

namespace engine {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

bool EqualsNoCase(std::string_view text, std::string_view lower) {
    if (text.size() != lower.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = (text[i] >= 'A' && text[i] <= 'Z') ? char(text[i] - 'A' + 'a') : text[i];
        if (c != lower[i]) return false;
    }
    return true;
}

// "nan" or "nan(" letters, digits and '_' ")", in any case.
bool IsNan(std::string_view t) {
    if (t.size() < 3 || !EqualsNoCase(t.substr(0, 3), "nan")) return false;
    t.remove_prefix(3);
    if (t.empty()) return true;
    if (t.front() != '(' || t.back() != ')') return false;
    for (const char c : t.substr(1, t.size() - 2)) {
        if (!IsDigit(c) && !IsLetter(c) && c != '_') return false;
    }
    return true;
}

struct Decimal {
    bool valid = false;
    bool nonzeroDigit = false;  // a digit other than 0 before the exponent
    std::size_t point = std::string_view::npos;
};

// digits [. digits] [e|E [+|-] digits], with at least one digit before the exponent.
Decimal ScanDecimal(std::string_view t) {
    Decimal d;
    std::size_t i = 0;
    std::size_t digits = 0;
    for (; i < t.size() && (IsDigit(t[i]) || (t[i] == '.' && d.point == std::string_view::npos)); ++i) {
        if (t[i] == '.') {
            d.point = i;
            continue;
        }
        ++digits;
        d.nonzeroDigit = d.nonzeroDigit || t[i] != '0';
    }
    if (digits == 0) return d;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
        const std::size_t expStart = i;
        while (i < t.size() && IsDigit(t[i])) ++i;
        if (i == expStart) return d;
    }
    d.valid = i == t.size();
    return d;
}

template <class T, class Convert>
std::optional<T> Parse(std::string_view text, Convert convert) {
    std::string_view body = text;
    if (!body.empty() && body.front() == '-') body.remove_prefix(1);
    const bool special = EqualsNoCase(body, "inf") || EqualsNoCase(body, "infinity") || IsNan(body);
    const Decimal decimal = special ? Decimal{} : ScanDecimal(body);
    if (!special && !decimal.valid) return std::nullopt;

    // The C library reads the point of the current locale: give it that one.
    std::string copy(text);
    if (decimal.point != std::string_view::npos) {
        const std::size_t at = decimal.point + (text.size() - body.size());
        copy.replace(at, 1, std::localeconv()->decimal_point);
    }
    char* end = nullptr;
    const T value = convert(copy.c_str(), &end);
    if (end != copy.c_str() + copy.size()) return std::nullopt;
    if (!special && (std::isinf(value) || (value == T(0) && decimal.nonzeroDigit))) return std::nullopt;
    return value;
}

}  // namespace

std::optional<double> ParseDouble(std::string_view text) {
    return Parse<double>(text, [](const char* s, char** end) { return std::strtod(s, end); });
}

std::optional<float> ParseFloat(std::string_view text) {
    return Parse<float>(text, [](const char* s, char** end) { return std::strtof(s, end); });
}

}  // namespace engine
