/*
 * Converts the radio information block's stored digit strings into their shown forms and pulls the
 * digits back out of shown text; the three functions share no state.
 */
#include "core/RadioInfoText.h"

namespace vorn {

std::string FormatProgrammingTime(std::string_view digits) {
    std::string text;
    // Each digit is copied, then followed by the separator for its index: a dash after 3 and 5, a
    // space after 7, a colon after 9 and 11.
    for (std::size_t i = 0; i < digits.size(); ++i) {
        text += digits[i];
        if (i == 3 || i == 5) text += '-';
        if (i == 7) text += ' ';
        if (i == 9 || i == 11) text += ':';
    }
    // Separators after digits that are missing still show, as the radio's own display does.
    if (digits.size() < 4) text += "-";
    if (digits.size() < 6) text += "-";
    if (digits.size() < 8) text += " ";
    if (digits.size() < 10) text += ":";
    if (digits.size() < 12) text += ":";
    return text;
}

std::string FormatVersion(std::string_view digits) {
    std::string text = "V";
    // A text shorter than two digits is taken as it stands, so "1" shows "V1.".
    text += digits.substr(0, 2);
    text += '.';
    if (digits.size() > 2) text += digits.substr(2);
    return text;
}

std::string DigitsOf(std::string_view text) {
    std::string digits;
    for (char c : text) {
        if (c >= '0' && c <= '9') digits += c;
    }
    return digits;
}

}  // namespace vorn
