#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace vorn {

// The 12 code bytes of an encode sequence, in the encoding of the sequence's type.
//
// DTMF: byte 0 the digit count (at most 20), then two digits to a byte from byte 1, the earlier
// digit in the low nibble. Digits 0-9, A-D = 10..13, * = 14, # = 15; unused nibbles stay 0xF.
// 5-tone: one tone per byte, at most 12, then 0xFF. Tones 0-9, A-F = 10..15, G = 17, R = 18.
inline constexpr std::size_t kSequenceCodeSize = 12;
inline constexpr std::size_t kDtmfCodeDigits = 20;
inline constexpr std::size_t kFiveToneCodeTones = 12;

using SequenceCodeBytes = std::span<std::uint8_t, kSequenceCodeSize>;
using ConstSequenceCodeBytes = std::span<const std::uint8_t, kSequenceCodeSize>;

// Whether a typed character belongs to the code (either letter case).
bool IsDtmfCodeCharacter(char c);
bool IsFiveToneCodeCharacter(char c);

// Writing erases the 12 bytes to 0xFF and stores the text up to its first character that the
// encoding does not know, at most 20 digits (12 tones).
void WriteDtmfCode(std::string_view text, SequenceCodeBytes code);
void WriteFiveToneCode(std::string_view text, SequenceCodeBytes code);

// A DTMF count above 20 reads as 20. A 5-tone code ends at its first byte that is no tone.
std::string ReadDtmfCode(ConstSequenceCodeBytes code);
std::string ReadFiveToneCode(ConstSequenceCodeBytes code);

}  // namespace vorn
