#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/record/Choice.h"

namespace vorn::scan_choice {

// The scan list editor's choice lists: how a stored value maps to a list position and back.

inline constexpr std::uint8_t kNoPriorityChannel = 0;
inline constexpr std::uint8_t kSelectedChannel = 0;
inline constexpr std::uint8_t kLastCalledChannel = 2;
inline constexpr std::uint8_t kPriorityChannel1 = 3;
inline constexpr std::uint8_t kThreeSeconds = 12;  // dwell time

// Priority channel types: stored = position.
inline constexpr Choice kPriorityType =
    Choice("PriorityChannelType").Run(0, 2).Default(kNoPriorityChannel);

// Revert channel: the list shows keys "0", "1", "3", "4", "5", "6" of its section (key "2", the
// last called channel, is never offered), so the stored values 3..6 sit one place earlier in the
// list. A stored 2 shows the entry after it; any other value shows no entry.
inline constexpr Choice kRevertChannel = Choice("RevertChannel")
                                             .Values({0, 1})
                                             .Run(kPriorityChannel1, 6)
                                             .Alias(kLastCalledChannel, kPriorityChannel1)
                                             .KeysFromStored()
                                             .OthersShowStored()
                                             .Default(kSelectedChannel);

// Dwell times: 256 entries "%d.%02d" from 0.00 to 63.75 s in 0.25 s steps; stored = position.
inline constexpr int kDwellTimeEntries = 256;
inline constexpr Choice kDwellTime = Choice("").Run(0, 255).Default(kThreeSeconds);
VORN_CHECK_CHOICE(kPriorityType);
VORN_CHECK_CHOICE(kRevertChannel);
VORN_CHECK_CHOICE(kDwellTime);
std::string FormatDwellTime(int position);

// Scan back times in 0.1 s units, 5..50 (0.5 to 5.0 s), shown "%d.%d".
inline constexpr int kScanBackMinimum = 5;
inline constexpr int kScanBackMaximum = 50;
std::string FormatScanBackTime(std::uint32_t stored);
// Typed seconds to the stored value: x = seconds * 10 + 0.5, truncated, then held to 5..50.
int ScanBackTimeFromText(std::string_view seconds);
// One arrow step (+1 or -1) from the stored value; past 50 wraps to 5 and below 5 to 50.
int StepScanBackTime(std::uint32_t stored, int direction);

}  // namespace vorn::scan_choice
