/*
 * Converts between an eight-digit encryption key text and its four packed BCD bytes, with the high
 * nibble first.
 */
#include "core/sections/settings/EncryptionKeyText.h"

namespace vorn {

std::string ReadEncryptionKey(std::span<const std::uint8_t, 4> bytes) {
    std::string digits;
    for (const std::uint8_t byte : bytes) {
        for (const int nibble : {byte >> 4, byte & 0x0F}) {
            // Reading always yields eight characters, so a damaged byte 0xAB reads as "00".
            digits += static_cast<char>(nibble > 9 ? '0' : '0' + nibble);
        }
    }
    return digits;
}

void WriteEncryptionKey(std::string_view text, std::span<std::uint8_t, 4> bytes) {
    constexpr std::size_t kDigits = 8;
    std::string digits(text == "00000000" ? kDefaultEncryptionKey : text.substr(0, kDigits));
    // The text is padded on the left to eight digits: "123" becomes "00000123" and is stored as 00
    // 00 01 23.
    digits.insert(0, kDigits - digits.size(), '0');
    for (std::size_t k = 0; k < kDigits; ++k) {
        const char c = digits[k];
        const int value = (c >= '0' && c <= '9') ? c - '0' : 0;
        std::uint8_t& byte = bytes[k / 2];
        byte = (k % 2 == 0) ? static_cast<std::uint8_t>((byte & 0x0F) | value << 4)
                            : static_cast<std::uint8_t>((byte & 0xF0) | value);
    }
}

}  // namespace vorn
