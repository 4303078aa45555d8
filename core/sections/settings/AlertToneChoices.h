#pragma once

#include <cstdint>
#include <string_view>

#include "core/record/Choice.h"

namespace vorn {

// The alert-tone editor's choice lists; the stored codes are the radio's.
inline constexpr std::uint8_t kToneOff = 0;
inline constexpr std::uint8_t kToneLow = 2;
inline constexpr std::uint8_t kToneNormal = 3;
inline constexpr std::uint8_t kAnnounceOff = 0xFF;
inline constexpr std::uint8_t kAnnounceChinese = 0x00;
inline constexpr std::uint8_t kAnnounceEnglish = 0x01;
inline constexpr std::uint8_t kVolumeLevel5 = 5;

// Tone slot: position 0 <-> 0, 1 <-> 2, 2 <-> 3; any other stored value (1) shows position 2,
// and a position past the list stores normal.
inline constexpr Choice kToneSlot = Choice("AlertTone")
                                        .Values({kToneOff, kToneLow, kToneNormal})
                                        .OthersShow(2)
                                        .Default(kToneNormal);
inline constexpr Choice kAlertToneEnable = Choice("AlertToneEnable").Run(0, 1).Default(1);
inline constexpr Choice kVoiceVolumeFixed = Choice("VoiceVolumeFixed").Run(0, 1).Default(0);
// The three fixed volumes: levels 1..10 at positions 0..9, shown as numbers; a position outside
// the list stores the nearest level.
inline constexpr Choice kFixedVolume =
    Choice("").Run(1, 10).ClampPositions().Default(kVolumeLevel5);
// Channel announcement language: position 0 <-> 0xFF (off), 1 <-> 0x00, 2 <-> 0x01; any other
// stored byte shows position 0, any other position stores off.
inline constexpr Choice kAnnounceLanguage =
    Choice("AnnounceLanguage")
        .Values({kAnnounceOff, kAnnounceChinese, kAnnounceEnglish})
        .OthersShow(0)
        .Default(kAnnounceOff);
VORN_CHECK_CHOICE(kToneSlot);
VORN_CHECK_CHOICE(kAlertToneEnable);
VORN_CHECK_CHOICE(kVoiceVolumeFixed);
VORN_CHECK_CHOICE(kFixedVolume);
VORN_CHECK_CHOICE(kAnnounceLanguage);

}  // namespace vorn
