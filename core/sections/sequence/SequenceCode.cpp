/*
 * Converts typed code text to and from the 12 stored code bytes of an encode sequence, in the DTMF
 * or the 5-tone encoding. Every character maps to its value through one digit table per encoding
 * after upper-casing, so the character tests, the writers and the readers agree. Writers erase the
 * bytes first and stop at the first unknown character.
 */
#include "core/sections/sequence/SequenceCode.h"

#include <algorithm>

namespace vorn {

namespace {

constexpr int kNotInCode = -1;
constexpr std::uint8_t kToneG = 17;
constexpr std::uint8_t kToneR = 18;
// A digit's stored value is its index here, so '*' is 14 and '#' is 15.
constexpr char kDtmfDigits[] = "0123456789ABCD*#";
constexpr char kFiveToneDigits[] = "0123456789ABCDEF";

char Upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

int DtmfValue(char c) {
    const char upper = Upper(c);
    for (int value = 0; value < 16; ++value) {
        if (kDtmfDigits[value] == upper) return value;
    }
    return kNotInCode;
}

int FiveToneValue(char c) {
    const char upper = Upper(c);
    // G and R lie outside the table's 0..15, at 17 and 18; no character stores 16.
    if (upper == 'G') return kToneG;
    if (upper == 'R') return kToneR;
    for (int value = 0; value < 16; ++value) {
        if (kFiveToneDigits[value] == upper) return value;
    }
    return kNotInCode;
}

}  // namespace

bool IsDtmfCodeCharacter(char c) {
    return DtmfValue(c) != kNotInCode;
}
bool IsFiveToneCodeCharacter(char c) {
    return FiveToneValue(c) != kNotInCode;
}

void WriteDtmfCode(std::string_view text, SequenceCodeBytes code) {
    std::fill(code.begin(), code.end(), 0xFF);
    std::size_t count = 0;
    for (const char c : text) {
        const int value = DtmfValue(c);
        if (value == kNotInCode || count == kDtmfCodeDigits) break;
        // Digit k goes to byte 1 + k/2, in the low nibble for even k; the other nibble keeps 0xF
        // from the fill. For example, "12345" stores 21 43 F5 after the count.
        auto& byte = code[1 + count / 2];
        byte = count % 2 == 0 ? static_cast<std::uint8_t>((byte & 0xF0) | value)
                              : static_cast<std::uint8_t>((byte & 0x0F) | (value << 4));
        ++count;
    }
    // The count goes in last because the fill erased byte 0; it is 0 when the text is empty or its
    // first character is unknown.
    code[0] = static_cast<std::uint8_t>(count);
}

void WriteFiveToneCode(std::string_view text, SequenceCodeBytes code) {
    std::fill(code.begin(), code.end(), 0xFF);
    std::size_t count = 0;
    for (const char c : text) {
        const int value = FiveToneValue(c);
        if (value == kNotInCode || count == kFiveToneCodeTones) break;
        code[count++] = static_cast<std::uint8_t>(value);
    }
}

std::string ReadDtmfCode(ConstSequenceCodeBytes code) {
    const std::size_t count = std::min<std::size_t>(code[0], kDtmfCodeDigits);
    std::string text;
    for (std::size_t k = 0; k < count; ++k) {
        const std::uint8_t byte = code[1 + k / 2];
        text += kDtmfDigits[k % 2 == 0 ? (byte & 0x0F) : (byte >> 4)];
    }
    return text;
}

std::string ReadFiveToneCode(ConstSequenceCodeBytes code) {
    std::string text;
    for (const std::uint8_t value : code) {
        if (value < 16) {
            text += kFiveToneDigits[value];
        } else if (value == kToneG) {
            text += 'G';
        } else if (value == kToneR) {
            text += 'R';
        } else {
            break;
        }
    }
    return text;
}

}  // namespace vorn
