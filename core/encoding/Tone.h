#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace vorn {

// A tone field is 2 bytes, byte 0 first; byte 1 tells the kind:
//   0xFF        no tone
//   0x00..0x7F  CTCSS, tenths of a hertz as four BCD digits (67.0 Hz is 70 06)
//   0x80..0xBF  DCS, normal polarity; octal digits in the low nibble of byte 1 and in byte 0
//   0xC0..0xFE  DCS, inverted polarity, same digits (D023N is 23 80, D754I is 54 C7)
// Beside every tone field the record keeps two 16-bit little-endian coefficients that the radio
// derives its tone generator from; only EncodeTone writes them.

// Every DCS code carries the coefficients of this frequency.
inline constexpr double kDcsCoefficientHertz = 134.4;

// The coefficients of a tone of the given frequency, as stored (low 16 bits).
std::uint16_t ToneCoefficientA(double hertz);
std::uint16_t ToneCoefficientB(double hertz);

// "67.0", "D023N", "D754I", or noneText for a field without a tone.
std::string FormatTone(std::span<const std::uint8_t, 2> field, std::string_view noneText);

// Writes a tone text ("67.0", "67", "D023N", "d023i") and its coefficients. A text that is empty,
// or does not start with a digit or "D", writes 0xFF into all six bytes (no tone); so does a CTCSS
// frequency of 800 Hz or more, which the field cannot hold. A "D" text that is not a five-character
// code with three octal digits leaves the tone field as it was but still writes the DCS
// coefficients.
void EncodeTone(std::string_view text, std::span<std::uint8_t, 2> field,
                std::span<std::uint8_t, 2> coefficientA, std::span<std::uint8_t, 2> coefficientB);

}  // namespace vorn
