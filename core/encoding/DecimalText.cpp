/*
 * Parses numbers from the start of a text without locale or exceptions. ReadScaledInteger rewrites
 * the text and hands it to ReadLeadingInteger. ReadLeadingDecimal measures the numeric span itself
 * before std::from_chars converts it.
 */
#include "core/encoding/DecimalText.h"

#include <charconv>
#include <limits>
#include <string>

namespace vorn {
namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::size_t SkipBlanks(std::string_view text) {
    std::size_t pos = 0;
    while (pos < text.size() && IsBlank(text[pos])) ++pos;
    return pos;
}

}  // namespace

std::int64_t ReadLeadingInteger(std::string_view text) {
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    std::size_t pos = SkipBlanks(text);
    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        negative = text[pos] == '-';
        ++pos;
    }
    std::int64_t value = 0;
    for (; pos < text.size() && IsDigit(text[pos]); ++pos) {
        const int digit = text[pos] - '0';
        // The test catches overflow before it happens and pins the value at kMax; a saturated
        // negative result is then -kMax.
        value = value > (kMax - digit) / 10 ? kMax : value * 10 + digit;
    }
    return negative ? -value : value;
}

std::int64_t ReadScaledInteger(std::string_view text, int decimals) {
    std::string shifted(text);
    std::size_t point = shifted.find('.');
    if (point == std::string::npos) {
        point = shifted.size();
        shifted += '.';
    }
    // The appended zeros guarantee digits for the new point. For "67.05" with 1 decimal, "67.050"
    // becomes "67.0.50", then the old point is erased, giving "670.50", which reads as 670.
    shifted.append(static_cast<std::size_t>(decimals), '0');
    shifted.insert(point + static_cast<std::size_t>(decimals) + 1, 1, '.');
    shifted.erase(point, 1);
    return ReadLeadingInteger(shifted);
}

double ReadLeadingDecimal(std::string_view text) {
    std::size_t pos = SkipBlanks(text);
    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        negative = text[pos] == '-';
        ++pos;
    }
    const std::size_t start = pos;
    std::size_t digits = 0;
    bool wholePart = false;
    for (; pos < text.size() && IsDigit(text[pos]); ++pos) {
        ++digits;
        wholePart = wholePart || text[pos] != '0';
    }
    if (pos < text.size() && text[pos] == '.') {
        for (++pos; pos < text.size() && IsDigit(text[pos]); ++pos) ++digits;
    }
    // A text with no digits, such as "-." or "abc", gives 0 without calling from_chars.
    if (digits == 0) return 0.0;
    double value = 0.0;
    const auto [end, error] =
        std::from_chars(text.data() + start, text.data() + pos, value, std::chars_format::fixed);
    (void)end;
    if (error == std::errc::result_out_of_range) {
        // Too large, or too small to tell from zero.
        value = wholePart ? std::numeric_limits<double>::max() : 0.0;
    }
    return negative ? -value : value;
}

}  // namespace vorn
