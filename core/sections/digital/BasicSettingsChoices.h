#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/record/Choice.h"

namespace vorn::basic_settings_choice {

// The three call hang times are chosen from 61 entries 0.0 .. 30.0 s in 0.5 s steps; the wake-up
// preamble from 16 entries 0 .. 15. Both store the chosen position; a stored value without an
// entry shows no selection. Their texts are made in code (HangTimeChoices, WakeupPreambleChoices).
inline constexpr int kHangTimeEntries = 61;
inline constexpr int kWakeupPreambleEntries = 16;
inline constexpr std::uint8_t kHangTime1500Ms = 3;
inline constexpr std::uint8_t kHangTime2500Ms = 5;
inline constexpr std::uint8_t kEightPreambleFrames = 8;

inline constexpr Choice kHangTime = Choice("").Run(0, kHangTimeEntries - 1);
inline constexpr Choice kGroupCallHangTime = kHangTime.Default(kHangTime2500Ms);
inline constexpr Choice kPrivateCallHangTime = kHangTime.Default(kHangTime1500Ms);
inline constexpr Choice kMixedChannelHangTime = kHangTime.Default(kHangTime2500Ms);
inline constexpr Choice kWakeupPreamble =
    Choice("").Run(0, kWakeupPreambleEntries - 1).Default(kEightPreambleFrames);
VORN_CHECK_CHOICE(kGroupCallHangTime);
VORN_CHECK_CHOICE(kPrivateCallHangTime);
VORN_CHECK_CHOICE(kMixedChannelHangTime);
VORN_CHECK_CHOICE(kWakeupPreamble);

// "2.5" for position 5.
std::string HangTimeText(int index);
std::vector<std::string> HangTimeChoices();
std::vector<std::string> WakeupPreambleChoices();

}  // namespace vorn::basic_settings_choice
