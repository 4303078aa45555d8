#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vorn {

class LanguageTable;

// Language list section of the key functions; entry n names function code n, entry 0 is "no
// function".
inline constexpr std::string_view kKeyFunctionList = "KeyData";
inline constexpr std::uint8_t kNoKeyFunction = 0xFF;
inline constexpr int kHighestKeyFunction = 27;
inline constexpr int kKeyFunctionPositions = 21;  // "no function" and the 20 offered codes

// Whether a key can be given function code `code` (the same for every key). Code 0 counts as
// offered so that the list's first entry is read; 1, 2, 9 and 20..23 are never offered.
constexpr bool IsOfferedKeyFunction(int code) {
    return code == 0 || (code >= 3 && code <= 8) || (code >= 10 && code <= 19) ||
           (code >= 24 && code <= kHighestKeyFunction);
}

// The list position a stored key byte shows: 0 for a byte outside 1..27, else the number of
// offered codes from 1 up to it (an unoffered code shows the nearest offered code below it).
constexpr int KeyFunctionPosition(std::uint32_t stored) {
    if (stored < 1 || stored > kHighestKeyFunction) return 0;
    int position = 0;
    for (int code = 1; code <= static_cast<int>(stored); ++code) {
        if (IsOfferedKeyFunction(code)) ++position;
    }
    return position;
}

// The byte stored for list position p: 0xFF for position 0, else the p-th offered code. A
// position past the list stores no function.
constexpr std::uint8_t KeyFunctionCode(int position) {
    int seen = 0;
    for (int code = 1; code <= kHighestKeyFunction && position > 0; ++code) {
        if (IsOfferedKeyFunction(code) && ++seen == position)
            return static_cast<std::uint8_t>(code);
    }
    return kNoKeyFunction;
}

// The key slots in the order their lists are filled: top key, side key 1, side key 2 (short then
// long press), side key 3.
inline constexpr std::array<int, 8> kKeySlotFillOrder = {0, 3, 1, 4, 2, 5, 6, 7};

// The choice list of a key: entry 0, then the names of the offered codes in code order, up to
// the first empty entry.
std::vector<std::string> KeyFunctionChoices(const LanguageTable& texts);

}  // namespace vorn
