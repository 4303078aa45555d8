#pragma once

#include <cstddef>

#include "core/ImageMap.h"
#include "core/record/Field.h"

namespace vorn {

// The alert-tone record, 10 bytes at 0x4650. Twenty 2-bit tone slots lie four to a byte, low bits
// first, skipping bits 4-5 of byte 0x02 (slot 10 follows in bits 6-7):
//
// Byte 0x00: slot 3 | slot 2 | slot 1 | slot 0        (bits 7-6 | 5-4 | 3-2 | 1-0)
// Byte 0x01: slot 7 | slot 6 | slot 5 | slot 4
// Byte 0x02: slot 10 | the radio's | slot 9 | slot 8
// Byte 0x03: slot 14 | slot 13 | slot 12 | slot 11
// Byte 0x04: slot 18 | slot 17 | slot 16 | slot 15
// Byte 0x05: bits 7-4 the radio's | bit 3 AlertToneEnable | bit 2 VoiceVolumeFixed | slot 19
struct AlertTonesLayout {
    static constexpr std::size_t kSize = 10;

    template <std::size_t Byte, unsigned Slot>
    using ToneSlot = Field<Byte, 1, 2 * Slot, 2>;

    using PowerOnTone = ToneSlot<0x00, 0>;
    using SelfTestFailureTone = ToneSlot<0x00, 1>;
    using TotPreAlertTone = ToneSlot<0x00, 2>;
    using ScanStartTone = ToneSlot<0x00, 3>;
    using ScanEndTone = ToneSlot<0x01, 0>;
    using ScanPriorityTone = ToneSlot<0x01, 1>;
    using TransmitInhibitTone = ToneSlot<0x01, 2>;
    using TransmitBusyTone = ToneSlot<0x01, 3>;
    using CallFailureTone = ToneSlot<0x02, 0>;
    using EmergencyReceivedTone = ToneSlot<0x02, 1>;
    using CallingTone = ToneSlot<0x02, 3>;
    using FunctionEnabledTone = ToneSlot<0x03, 0>;
    using FunctionExitTone = ToneSlot<0x03, 1>;
    using KeyErrorTone = ToneSlot<0x03, 2>;
    using LowBatteryTone = ToneSlot<0x03, 3>;
    using PrivateCallTone = ToneSlot<0x04, 0>;
    using GroupCallTone = ToneSlot<0x04, 1>;
    using AllCallTone = ToneSlot<0x04, 2>;
    using MissedCallTone = ToneSlot<0x04, 3>;
    using SideToneVolume = ToneSlot<0x05, 0>;
    using VoiceVolumeFixed = Flag<0x05, 2>;       // position in list "VoiceVolumeFixed"
    using AlertToneEnable = Flag<0x05, 3>;        // position in list "AlertToneEnable"
    using FixedVoiceVolume = Field<0x06, 1>;      // level 1..10
    using FixedAlertToneVolume = Field<0x07, 1>;  // level 1..10
    using FixedSideToneVolume = Field<0x08, 1>;   // level 1..10
    using AnnounceLanguage = Field<0x09, 1>;      // 0xFF, 0x00 or 0x01; see AlertTones.h

    using Fields =
        FieldList<PowerOnTone, SelfTestFailureTone, TotPreAlertTone, ScanStartTone, ScanEndTone,
                  ScanPriorityTone, TransmitInhibitTone, TransmitBusyTone, CallFailureTone,
                  EmergencyReceivedTone, CallingTone, FunctionEnabledTone, FunctionExitTone,
                  KeyErrorTone, LowBatteryTone, PrivateCallTone, GroupCallTone, AllCallTone,
                  MissedCallTone, SideToneVolume, VoiceVolumeFixed, AlertToneEnable,
                  FixedVoiceVolume, FixedAlertToneVolume, FixedSideToneVolume, AnnounceLanguage>;
    using Reserves = FieldList<Reserved<0x02, 1, 4, 2>, Reserved<0x05, 1, 4, 4>>;

    static constexpr int kToneSlots = 20;
    // Where tone slot 0..19 lies: the byte within the record and the slot (bit pair) within it.
    struct SlotPlace {
        std::size_t byte;
        unsigned slotInByte;
    };
    static constexpr SlotPlace PlaceOfSlot(int slot) {
        const int packed = slot < 10 ? slot : slot + 1;
        return {static_cast<std::size_t>(packed / 4), static_cast<unsigned>(packed % 4)};
    }

    static constexpr std::size_t Address() { return image_map::kAlertTones; }
};
VORN_CHECK_LAYOUT(AlertTonesLayout);
static_assert(AlertTonesLayout::PlaceOfSlot(10).byte == 2 &&
              AlertTonesLayout::PlaceOfSlot(10).slotInByte == 3);
static_assert(AlertTonesLayout::PlaceOfSlot(19).byte == 5 &&
              AlertTonesLayout::PlaceOfSlot(19).slotInByte == 0);

}  // namespace vorn
