/*
 * Converts seven-digit IDs between text and their four-byte packed form. NibbleAt serves the
 * formatter and NibbleOf the encoder, one digit at a time.
 */
#include "core/encoding/DigitalId.h"

#include "core/Utf8.h"

#include <algorithm>

namespace vorn {
namespace {

constexpr std::uint8_t kWildcardNibble = 0xA;

unsigned NibbleAt(std::span<const std::uint8_t, 4> field, std::size_t index) {
    const unsigned byte = field[index / 2];
    // Even indexes take the high nibble, so digit 0 is the top of byte 0 and digit 6 the top of
    // byte 3.
    return index % 2 == 0 ? byte >> 4 : byte & 0x0Fu;
}

std::uint8_t NibbleOf(char16_t c, IdKind kind) {
    if (c >= u'0' && c <= u'9') return static_cast<std::uint8_t>(c - u'0');
    if (kind == IdKind::Contact && c == u'*') return kWildcardNibble;
    return 0;
}

}  // namespace

std::string FormatDigitalId(std::span<const std::uint8_t, 4> field, IdKind kind) {
    std::string text;
    for (std::size_t i = 0; i < kDigitalIdDigits; ++i) {
        const unsigned nibble = NibbleAt(field, i);
        if (nibble <= 9) {
            text += static_cast<char>('0' + nibble);
        } else if (kind == IdKind::Contact && nibble == kWildcardNibble) {
            text += '*';
        } else {
            text += '0';
        }
    }
    return text;
}

void EncodeDigitalId(std::string_view text, std::span<std::uint8_t, 4> field, IdKind kind) {
    // Characters are counted as the radio's text fields count them: in UTF-16 code units.
    std::u16string digits = Utf8ToUtf16(text);
    if (digits.size() < kDigitalIdDigits) {
        const bool wildcard = kind == IdKind::Contact && digits.find(u'*') != std::u16string::npos;
        // Contact "12*" becomes "****12*", while radio "123" becomes "0000123".
        digits.insert(0, kDigitalIdDigits - digits.size(), wildcard ? u'*' : u'0');
    }
    digits.resize(kDigitalIdDigits);
    // The field is cleared first because the loop only ORs nibbles in.
    std::fill(field.begin(), field.end(), std::uint8_t{0});
    for (std::size_t i = 0; i < kDigitalIdDigits; ++i) {
        const std::uint8_t nibble = NibbleOf(digits[i], kind);
        field[i / 2] |= static_cast<std::uint8_t>(i % 2 == 0 ? nibble << 4 : nibble);
    }
}

}  // namespace vorn
