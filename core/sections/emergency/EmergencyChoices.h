#pragma once

#include <cstdint>

#include "core/record/Choice.h"

namespace vorn::emergency_choice {

// The emergency editors' choice lists.

// Emergency type 3 switches the digital alarm off.
inline constexpr int kTypeOff = 3;
// Only emergency mode 2 uses the transmit and receive cycle times.
inline constexpr int kModeWithCycleTimes = 2;
inline constexpr std::uint8_t kEmergencyAlarm = 0;  // the first emergency mode
inline constexpr std::uint8_t kCycleOff = 3;        // the analog alarm is off

// Lists that store their position.
inline constexpr Choice kEmergencyType = Choice("EmergencyType").Run(0, 3).Default(kTypeOff);
inline constexpr Choice kEmergencyMode = Choice("EmergencyMode").Run(0, 3).Default(kEmergencyAlarm);
inline constexpr Choice kEmergencyCycle = Choice("EmergencyCycle").Run(0, 3).Default(kCycleOff);
VORN_CHECK_CHOICE(kEmergencyType);
VORN_CHECK_CHOICE(kEmergencyMode);
VORN_CHECK_CHOICE(kEmergencyCycle);

// Alarm cycle count 0: the digital alarm repeats until stopped ("IDS_CONTINUEEMERGENCY").
inline constexpr int kContinuousCycles = 0;

// The analog encode sequence list: 16 entries "%s %d" of the "IDS_ENCODE" text and n = 1..16;
// it stores the sequence number, and a number outside 1..16 shows no selection.
inline constexpr int kEncodeSequences = 16;
inline constexpr const char* kEncodeSequenceTextKey = "IDS_ENCODE";
inline constexpr std::uint8_t kFirstEncodeSequence = 1;
inline constexpr Choice kEncodeSequence =
    Choice("").Run(1, kEncodeSequences).Default(kFirstEncodeSequence);
VORN_CHECK_CHOICE(kEncodeSequence);

// The analog alarm tone time is stored in units of 100 ms; the editor offers 100..6330 ms.
inline constexpr int kToneTimeUnitMs = 100;
inline constexpr int kToneTimeMinimumMs = 100;
inline constexpr int kToneTimeMaximumMs = 6330;

}  // namespace vorn::emergency_choice
