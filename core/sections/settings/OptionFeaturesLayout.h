#pragma once

#include <cstddef>

#include "core/ImageMap.h"
#include "core/record/Codecs.h"
#include "core/record/Field.h"

namespace vorn {

// The radio-wide option record, 9 bytes at 0x4660.
//
// Byte 0x00: bits 7-5 the radio's | bit 4 Whisper (0 = on) | bits 3-2 BatterySave |
//            bit 1 RxLamp | bit 0 TxLamp
// Byte 0x06: bits 7-3 the radio's | bit 2 InhibitPttWhileReceiving (0 = on) |
//            bit 1 PttCancelsVox (0 = on) | bit 0 VoxEnable (0 = on)
struct OptionFeaturesLayout {
    static constexpr std::size_t kSize = 9;

    using TxLamp = Flag<0x00, 0>;
    using RxLamp = Flag<0x00, 1>;
    using BatterySave = Field<0x00, 1, 2, 2>;  // position in list "BatterySave"
    using Whisper = Flag<0x00, 4, true>;
    using Tot = Field<0x01, 1>;           // seconds / 5; 0 = off
    using TotPreAlert = Field<0x02, 1>;   // seconds; 0 = off
    using TotRekey = Field<0x03, 1>;      // seconds; 0 = off
    using TotReset = Field<0x04, 1>;      // seconds; 0 = off
    using SquelchLevel = Field<0x05, 1>;  // 0..9
    using VoxEnable = Flag<0x06, 0, true>;
    using PttCancelsVox = Flag<0x06, 1, true>;
    using InhibitPttWhileReceiving = Flag<0x06, 2, true>;
    using VoxSensitivity = Field<0x07, 1>;  // 1..10
    using VoxHoldTime = Field<0x08, 1>;     // tenths of a second, 1..255

    using Fields = FieldList<TxLamp, RxLamp, BatterySave, Whisper, Tot, TotPreAlert, TotRekey,
                             TotReset, SquelchLevel, VoxEnable, PttCancelsVox,
                             InhibitPttWhileReceiving, VoxSensitivity, VoxHoldTime>;
    using Reserves = FieldList<Reserved<0x00, 1, 5, 3>, Reserved<0x06, 1, 3, 5>>;

    static constexpr std::size_t Address() { return image_map::kOptionFeatures; }
};
VORN_CHECK_LAYOUT(OptionFeaturesLayout);

// The embedded-information text at 0x0070: 32 UTF-16LE code units, zero-padded. No default is
// written; an erased field reads as empty.
struct InformationTextLayout {
    static constexpr std::size_t kSize = 64;

    using Text = TextField<0x00, 64>;

    using Fields = FieldList<Text>;
    using Reserves = FieldList<>;

    static constexpr std::size_t Address() { return image_map::kInformationText; }
};
VORN_CHECK_LAYOUT(InformationTextLayout);

}  // namespace vorn
