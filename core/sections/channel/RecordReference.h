#pragma once

#include <cstdint>

namespace vorn {

// A byte that refers to a record of another section by its 1-based number. A byte outside
// 1..count reads as none (0); none is written as 0xFF.
inline constexpr std::uint8_t kNoReference = 0xFF;

constexpr int ReadReference(std::uint32_t stored, int count) {
    return stored >= 1 && stored <= static_cast<std::uint32_t>(count) ? static_cast<int>(stored)
                                                                      : 0;
}

constexpr std::uint8_t StoredReference(int number, int count) {
    return number >= 1 && number <= count ? static_cast<std::uint8_t>(number) : kNoReference;
}

}  // namespace vorn
