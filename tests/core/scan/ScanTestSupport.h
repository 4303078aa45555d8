/*
 * Gives scan tests a gtest printer that shows a ChannelPosition as (zone, channel) in failure
 * messages, and a byte copy of part of a codeplug image.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <vector>

#include "core/CodeplugImage.h"
#include "core/sections/scan/ChannelPosition.h"

namespace vorn {

inline void PrintTo(const ChannelPosition& position, std::ostream* out) {
    *out << "(" << position.zone << ", " << position.channel << ")";
}

}  // namespace vorn

namespace vorn::test {

inline std::vector<std::uint8_t> BytesAt(const CodeplugImage& image, std::size_t at,
                                         std::size_t size) {
    // The range [at, at + size) must lie inside the image.
    return {image.begin() + static_cast<std::ptrdiff_t>(at),
            image.begin() + static_cast<std::ptrdiff_t>(at + size)};
}

}  // namespace vorn::test
