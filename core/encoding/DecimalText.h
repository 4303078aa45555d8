#pragma once

#include <cstdint>
#include <string_view>

namespace vorn {

// The text's leading integer as a C text-to-integer conversion reads it: leading blanks, an
// optional sign, then digits up to the first non-digit. 0 when there are no digits. A value too
// large for 64 bits saturates instead of overflowing.
std::int64_t ReadLeadingInteger(std::string_view text);

// A decimal text scaled by 10^decimals and cut (not rounded): the first point is moved `decimals`
// places to the right and the leading integer of the result is read, so "438.006" with 6 decimals
// gives 438006000 and "67.05" with 1 decimal gives 670. A text without a point counts as whole
// units. Saturates like ReadLeadingInteger.
std::int64_t ReadScaledInteger(std::string_view text, int decimals);

// The text's leading decimal number (leading blanks, optional sign, digits with at most one
// point; no exponent). 0 when the text does not start with a number.
double ReadLeadingDecimal(std::string_view text);

}  // namespace vorn
