#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace vorn {

// A digital ID field holds seven decimal digits as packed BCD, most significant first, high
// nibble before low nibble; the eighth nibble is 0. Contact IDs may hold the wildcard "*",
// stored as the nibble 0xA; radio IDs are digits only.
enum class IdKind { Radio, Contact };

inline constexpr std::size_t kDigitalIdDigits = 7;

// Always seven characters. A nibble that is not a digit shows as "0" (contact IDs show 0xA as
// "*").
std::string FormatDigitalId(std::span<const std::uint8_t, 4> field, IdKind kind = IdKind::Radio);

// Writes the whole field. A shorter text is padded on the left to seven characters: with "0", or
// for a contact ID that holds a "*" with "*". Characters that are neither a digit nor (in contact
// IDs) "*" store 0. Only the first seven characters are stored, so the eighth nibble stays 0.
void EncodeDigitalId(std::string_view text, std::span<std::uint8_t, 4> field,
                     IdKind kind = IdKind::Radio);

}  // namespace vorn
