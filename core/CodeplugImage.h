#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace vorn {

// One radio's whole configuration: 256 KiB, erased value 0xFF, multi-byte numbers little-endian
// unless a field says otherwise.
inline constexpr std::size_t kImageSize = 0x40000;
inline constexpr std::uint8_t kErased = 0xFF;
using CodeplugImage = std::array<std::uint8_t, kImageSize>;

}  // namespace vorn
