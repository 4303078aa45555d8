#pragma once

#include <cstddef>
#include <stdexcept>

#include "core/CodeplugImage.h"

namespace vorn {

// The numbered records of a section: Count records of Stride bytes from Base (record 1).
// Addresses are checked in every build: a number outside 1..Count throws std::out_of_range, and
// in a constant expression it does not compile.
template <std::size_t Base, int Count, std::size_t Stride>
struct RecordArray {
    static_assert(Count >= 1 && Base + Count * Stride <= kImageSize,
                  "the records lie in the image");

    static constexpr std::size_t kBase = Base;
    static constexpr int kCount = Count;
    static constexpr std::size_t kStride = Stride;
    static constexpr std::size_t kEnd = Base + Count * Stride;

    static constexpr bool Has(int number) { return number >= 1 && number <= Count; }

    static constexpr std::size_t Address(int number) {
        if (!Has(number)) throw std::out_of_range("record number outside its section");
        return Base + static_cast<std::size_t>(number - 1) * Stride;
    }
};

}  // namespace vorn
