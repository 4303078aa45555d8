#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vorn::basic_settings_choice {

// The three call hang times are chosen from 61 entries 0.0 .. 30.0 s in 0.5 s steps; the wake-up
// preamble from 16 entries 0 .. 15. Both store the chosen position. A stored value without an
// entry reads as -1 (the list shows no selection).
inline constexpr int kHangTimeEntries = 61;
inline constexpr int kWakeupPreambleEntries = 16;

constexpr int HangTimeIndex(std::uint32_t stored) {
    return stored < kHangTimeEntries ? static_cast<int>(stored) : -1;
}
constexpr int WakeupPreambleIndex(std::uint32_t stored) {
    return stored < kWakeupPreambleEntries ? static_cast<int>(stored) : -1;
}

// "2.5" for position 5.
std::string HangTimeText(int index);
std::vector<std::string> HangTimeChoices();
std::vector<std::string> WakeupPreambleChoices();

}  // namespace vorn::basic_settings_choice
