#pragma once

#include <cstdint>

namespace vorn::emergency_choice {

// The emergency editors' choice lists: the texts of keys "0", "1", ... of the named language
// sections; the stored value is the list position.
inline constexpr const char* kEmergencyTypeSection = "EmergencyType";
inline constexpr const char* kEmergencyModeSection = "EmergencyMode";
inline constexpr const char* kEmergencyCycleSection = "EmergencyCycle";

// Emergency type position 3 switches the digital alarm off.
inline constexpr int kTypeOff = 3;
// Only emergency mode position 2 uses the transmit and receive cycle times.
inline constexpr int kModeWithCycleTimes = 2;

// Alarm cycle count 0: the digital alarm repeats until stopped ("IDS_CONTINUEEMERGENCY").
inline constexpr int kContinuousCycles = 0;

// The analog encode sequence list: 16 entries "%s %d" of the "IDS_ENCODE" text and n = 1..16;
// position = sequence number - 1, -1 (no selection) for a number outside 1..16.
inline constexpr int kEncodeSequences = 16;
inline constexpr const char* kEncodeSequenceTextKey = "IDS_ENCODE";
constexpr int EncodeSequencePosition(std::uint32_t stored) {
    return stored >= 1 && stored <= kEncodeSequences ? static_cast<int>(stored) - 1 : -1;
}
constexpr std::uint32_t EncodeSequenceStored(int position) {
    return static_cast<std::uint32_t>(position + 1);
}

// The analog alarm tone time is stored in units of 100 ms; the editor offers 100..6330 ms.
inline constexpr int kToneTimeUnitMs = 100;
inline constexpr int kToneTimeMinimumMs = 100;
inline constexpr int kToneTimeMaximumMs = 6330;

}  // namespace vorn::emergency_choice
