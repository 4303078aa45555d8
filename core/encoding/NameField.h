#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace vorn {

// A name field holds up to size / 2 UTF-16LE code units, zero-filled after the text and without
// a terminator when full. Record names use 28 bytes (14 code units); quick texts and the
// information text use the same layout at their own size.
inline constexpr std::size_t kNameFieldSize = 28;
inline constexpr std::size_t kNameLength = kNameFieldSize / 2;

// The text up to the first 0x0000 (or 0xFFFF, the erased value) code unit. A field that starts
// with either reads as empty, so an erased field is an empty name.
std::string ReadNameField(std::span<const std::uint8_t> field);

// Zero-fills the field and stores the text's first size / 2 code units; a character that would
// be cut in half is left out.
void WriteNameField(std::string_view text, std::span<std::uint8_t> field);

}  // namespace vorn
