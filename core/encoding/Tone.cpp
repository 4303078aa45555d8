/*
 * Converts tone fields between their two stored bytes and text, and computes the two coefficients
 * written beside each field. EncodeTone picks CTCSS, DCS or no tone from the text's first
 * character, writes the field bytes, then the coefficients through WriteCoefficients; FormatTone
 * reads the kind back from byte 1. The coefficients depend on a frequency only: the CTCSS
 * frequency read from the text, or kDcsCoefficientHertz for every DCS code.
 */
#include "core/encoding/Tone.h"

#include "core/Utf8.h"
#include "core/encoding/DecimalText.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace vorn {
namespace {

// Radians per hertz of the radio's tone generator (1 / 954.95).
constexpr double kRadiansPerHertz = 0.0010471752447772135;

// Highest CTCSS value in tenths whose top byte stays below the DCS range.
constexpr std::int64_t kHighestCtcssTenths = 7999;

void WriteLittleEndian(std::uint16_t value, std::span<std::uint8_t, 2> bytes) {
    bytes[0] = static_cast<std::uint8_t>(value & 0xFF);
    bytes[1] = static_cast<std::uint8_t>(value >> 8);
}

void WriteCoefficients(double hertz, std::span<std::uint8_t, 2> coefficientA,
                       std::span<std::uint8_t, 2> coefficientB) {
    WriteLittleEndian(ToneCoefficientA(hertz), coefficientA);
    WriteLittleEndian(ToneCoefficientB(hertz), coefficientB);
}

// No tone sets the field and both coefficients to 0xFF, six bytes in all.
void WriteNoTone(std::span<std::uint8_t, 2> field, std::span<std::uint8_t, 2> coefficientA,
                 std::span<std::uint8_t, 2> coefficientB) {
    for (auto bytes : {field, coefficientA, coefficientB}) {
        std::fill(bytes.begin(), bytes.end(), std::uint8_t{0xFF});
    }
}

// The low 16 bits of a whole number held in a double (0 for a value that is not finite).
std::uint16_t Low16Bits(double whole) {
    if (!std::isfinite(whole)) return 0;
    // fmod keeps the sign of its argument, so a negative whole number is moved up into range: -5
    // becomes 65531.
    double wrapped = std::fmod(whole, 65536.0);
    if (wrapped < 0) wrapped += 65536.0;
    return static_cast<std::uint16_t>(wrapped);
}

bool IsOctalDigit(char16_t c) {
    return c >= u'0' && c <= u'7';
}

}  // namespace

std::uint16_t ToneCoefficientA(double hertz) {
    const double angle = hertz * kRadiansPerHertz;
    const double value = std::floor(std::sqrt((1.0 - std::cos(angle)) * 1.999) * 2048.0 + 0.5);
    return Low16Bits(value);
}

std::uint16_t ToneCoefficientB(double hertz) {
    const double angle = hertz * kRadiansPerHertz;
    // 512 * 2047 is 1048064, less than 1048576, so the sum is positive for any cosine before
    // Low16Bits keeps its low bits.
    const double value = std::floor(0.5 - 512.0 * 2047.0 * std::cos(angle / 2.0)) + 1048576.0;
    return Low16Bits(value);
}

std::string FormatTone(std::span<const std::uint8_t, 2> field, std::string_view noneText) {
    const unsigned low = field[0];
    const unsigned high = field[1];
    if (high == 0xFF) return std::string(noneText);
    char buffer[16];
    // Byte 1 0x06 and byte 0 0x70 print as "6", "7", "0", giving "67.0".
    if (high <= 0x7F) {
        std::snprintf(buffer, sizeof buffer, "%x%x.%x", high, low >> 4, low & 0x0Fu);
    } else {
        // Byte 0 prints as two hex digits that read as the last two octal digits: bytes 23 80 give
        // "D023N".
        std::snprintf(buffer, sizeof buffer, "D%x%02x%c", high & 0x0Fu, low,
                      high <= 0xBF ? 'N' : 'I');
    }
    return buffer;
}

void EncodeTone(std::string_view text, std::span<std::uint8_t, 2> field,
                std::span<std::uint8_t, 2> coefficientA, std::span<std::uint8_t, 2> coefficientB) {
    const char first = text.empty() ? '\0' : text.front();
    if (first >= '0' && first <= '9') {
        const std::int64_t tenths = ReadScaledInteger(text, 1);
        // Up to 7999 tenths the %04d text stays four digits and byte 1 stays at most 0x79, inside
        // the CTCSS range.
        if (tenths > kHighestCtcssTenths) {
            WriteNoTone(field, coefficientA, coefficientB);
            return;
        }
        char digits[8];
        // For 67.0 (670 tenths) digits is "0670"; each digit character masked with 0x0F is its
        // value, giving byte 0 0x70 and byte 1 0x06.
        std::snprintf(digits, sizeof digits, "%04d", static_cast<int>(tenths));
        auto nibble = [&](int i) { return static_cast<unsigned>(digits[i]) & 0x0Fu; };
        field[0] = static_cast<std::uint8_t>(nibble(2) << 4 | nibble(3));
        field[1] = static_cast<std::uint8_t>(nibble(0) << 4 | nibble(1));
        WriteCoefficients(ReadLeadingDecimal(text), coefficientA, coefficientB);
        return;
    }
    if (first == 'D' || first == 'd') {
        const std::u16string code = Utf8ToUtf16(text);
        if (code.size() == 5 && IsOctalDigit(code[1]) && IsOctalDigit(code[2]) &&
            IsOctalDigit(code[3])) {
            const bool inverted = code[4] == u'I' || code[4] == u'i';
            field[1] = static_cast<std::uint8_t>((inverted ? 0xC0 : 0x80) | (code[1] - u'0'));
            field[0] = static_cast<std::uint8_t>((code[2] - u'0') << 4 | (code[3] - u'0'));
        }
        WriteCoefficients(kDcsCoefficientHertz, coefficientA, coefficientB);
        return;
    }
    WriteNoTone(field, coefficientA, coefficientB);
}

}  // namespace vorn
