#pragma once

#include <cstdint>
#include <string>

namespace vorn::cli {

// A value stored in tenths, as the editors show it: "2700.0", "0.1".
inline std::string FormatTenths(std::uint32_t tenths) {
    return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

}  // namespace vorn::cli
