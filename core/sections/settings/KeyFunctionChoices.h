#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/record/Choice.h"

namespace vorn {

class LanguageTable;

// The key functions: list position 0 is "no function" (stored 0xFF), the others the 20 offered
// function codes in code order; each position's text is key "<code>" of the "KeyData" section
// (key "0" for no function). Codes 1, 2, 9 and 20..23 are never offered: a stored 9 or 20..23
// shows the nearest offered code below it, and any other byte outside the list shows no function.
inline constexpr std::uint8_t kNoKeyFunction = 0xFF;
inline constexpr std::uint8_t kMonitorKeyFunction = 14;
inline constexpr std::uint8_t kScanKeyFunction = 24;
inline constexpr int kKeyFunctionPositions = 21;

inline constexpr Choice kKeyFunction = Choice("KeyData")
                                           .Values({kNoKeyFunction})
                                           .Run(3, 8)
                                           .Run(10, 19)
                                           .Run(24, 27)
                                           .Alias(9, 8)
                                           .Alias(20, 19)
                                           .Alias(21, 19)
                                           .Alias(22, 19)
                                           .Alias(23, 19)
                                           .OthersShow(0)
                                           .KeysFromStored()
                                           .Key(0, 0)
                                           .Default(kNoKeyFunction);
VORN_CHECK_CHOICE(kKeyFunction);
static_assert(kKeyFunction.Count() == kKeyFunctionPositions);

// The key slots in the order their lists are filled: top key, side key 1, side key 2 (short then
// long press), side key 3.
inline constexpr std::array<int, 8> kKeySlotFillOrder = {0, 3, 1, 4, 2, 5, 6, 7};

// The choice list of a key: its texts in position order, up to the first empty entry.
std::vector<std::string> KeyFunctionChoices(const LanguageTable& texts);

}  // namespace vorn
