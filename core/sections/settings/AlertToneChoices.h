#pragma once

#include <cstdint>
#include <string_view>

namespace vorn {

// Language list sections of the alert-tone editor; the stored codes below are the radio's.
inline constexpr std::string_view kAlertToneList = "AlertTone";
inline constexpr std::string_view kAlertToneEnableList = "AlertToneEnable";
inline constexpr std::string_view kVoiceVolumeFixedList = "VoiceVolumeFixed";
inline constexpr std::string_view kAnnounceLanguageList = "AnnounceLanguage";

// Tone slot: position 0 <-> 0, 1 <-> 2, 2 <-> 3; a stored 1 shows position 2.
constexpr int ToneSlotPosition(std::uint32_t stored) {
    switch (stored) {
        case 0:
            return 0;
        case 2:
            return 1;
        default:
            return 2;
    }
}
constexpr std::uint32_t ToneSlotValue(int position) {
    switch (position) {
        case 0:
            return 0;
        case 1:
            return 2;
        default:
            return 3;
    }
}

// Channel announcement language: position 0 <-> 0xFF (off), 1 <-> 0x00, 2 <-> 0x01; any other
// stored byte shows position 0, any other position stores off.
constexpr int AnnounceLanguagePosition(std::uint32_t stored) {
    switch (stored) {
        case 0x00:
            return 1;
        case 0x01:
            return 2;
        default:
            return 0;
    }
}
constexpr std::uint8_t AnnounceLanguageValue(int position) {
    switch (position) {
        case 1:
            return 0x00;
        case 2:
            return 0x01;
        default:
            return 0xFF;
    }
}

}  // namespace vorn
