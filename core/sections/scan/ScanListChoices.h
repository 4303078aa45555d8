#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vorn::scan_choice {

// The scan list editor's choice lists: how a stored value maps to a list position and back.

// Priority channel types: the texts of keys "0", "1", ... of this section; stored = position.
inline constexpr const char* kPriorityTypeSection = "PriorityChannelType";

// Revert channel: the list shows keys "0", "1", "3", "4", "5", "6", ... of this section (key "2"
// is never offered), so the stored values 3..6 sit one place earlier in the list.
inline constexpr const char* kRevertChannelSection = "RevertChannel";
inline constexpr int kRevertChannelSkippedKey = 2;

constexpr int RevertChannelPosition(std::uint32_t stored) {
    return stored >= 3 && stored <= 6 ? static_cast<int>(stored) - 1 : static_cast<int>(stored);
}
constexpr std::uint32_t RevertChannelStored(int position) {
    return static_cast<std::uint32_t>(position >= 2 && position <= 5 ? position + 1 : position);
}
// The language key whose text list position p shows.
constexpr int RevertChannelKey(int position) {
    return position >= kRevertChannelSkippedKey ? position + 1 : position;
}

// Dwell times: 256 entries "%d.%02d" from 0.00 to 63.75 s in 0.25 s steps; stored = position.
inline constexpr int kDwellTimeEntries = 256;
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
