#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace vorn {

// A frequency field holds eight packed BCD digits in 10 Hz units, least significant byte first:
// 438.00625 MHz is 25 06 80 43. All four bytes 0xFF mean that no frequency is set.
inline constexpr std::size_t kFrequencyFieldSize = 4;

// The field as a six-decimal MHz text ("438.006250"). The 5 Hz half-step that the field cannot
// hold is restored from the channel raster. A field whose top byte is not BCD (such as an erased
// field) shows as "0".
std::string FormatFrequency(std::span<const std::uint8_t, 4> field);

// Writes a MHz text into the field, snapped onto the 6.25/2.5/3.125 kHz channel raster. Decimals
// beyond the sixth are cut. An empty text writes FF FF FF FF (no frequency). A text that does not
// start with a number writes 0; values beyond 999.99999 MHz are held at the top of the field's
// range before snapping.
void EncodeFrequency(std::string_view text, std::span<std::uint8_t, 4> field);

// -1 when the MHz text lies below lowerLimit, +1 when above upperLimit, else 0 (an empty text
// counts as inside). Limits are in 10 Hz units; decimals beyond the fifth are cut.
int CompareWithBand(std::string_view text, int lowerLimit, int upperLimit);

// A band limit in 10 Hz units as its MHz text: 40000000 gives "400.00000".
std::string FormatBandLimit(int limit);

}  // namespace vorn
