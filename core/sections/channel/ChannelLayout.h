#pragma once

#include <cstddef>
#include <stdexcept>

#include "core/ImageMap.h"
#include "core/record/Codecs.h"
#include "core/record/Field.h"
#include "core/record/RecordArray.h"

namespace vorn {

// The 64-byte channel record. Zone z (1..16) holds channels k = 1..16; the 256 records lie in
// zone order from 0x0580 (zone 1 channel 1) to 0x4540 (zone 16 channel 16). A channel exists when
// its name is not empty; the channels of a zone are the leading named ones.
//
// Byte 0x14: bit 7 AutoScan | bits 6-5 BandWidth | bits 4-3 Power | bits 2-0 ChannelMode
// Byte 0x19: bit 7 ToneTailEnable | bit 6 TailReversal | bit 5 BeatShift | bits 4-2 PoliteMode |
//            bits 1-0 AnalogBclMode
// The reference bytes hold a 1-based record number of another section, 0xFF for none.
struct ChannelLayout {
    static constexpr std::size_t kSize = 0x40;
    static constexpr int kZones = 16;
    static constexpr int kChannelsPerZone = 16;

    using RxFrequency = FrequencyField<0x00>;
    using TxFrequency = FrequencyField<0x04>;
    using RxTone = Field<0x08, 2>;  // decode
    using TxTone = Field<0x0A, 2>;  // encode
    using RxToneCoefficientA = Field<0x0C, 2>;
    using RxToneCoefficientB = Field<0x0E, 2>;
    using TxToneCoefficientA = Field<0x10, 2>;
    using TxToneCoefficientB = Field<0x12, 2>;
    using ChannelMode = Field<0x14, 1, 0, 3>;
    using Power = Field<0x14, 1, 3, 2>;
    using BandWidth = Field<0x14, 1, 5, 2>;
    using AutoScan = Flag<0x14, 7>;
    using RxColorCode = Field<0x15, 1>;  // colour code + 1
    using TxColorCode = Field<0x16, 1>;
    using RxGroupList = Field<0x17, 1>;  // receive group list 1..16
    using TxContact = Field<0x18, 1>;    // contact 1..200
    using AnalogBclMode = Field<0x19, 1, 0, 2>;
    using PoliteMode = Field<0x19, 1, 2, 3>;
    using BeatShift = Flag<0x19, 5>;
    using TailReversal = Flag<0x19, 6>;
    using ToneTailEnable = Flag<0x19, 7>;
    using ScanList = Field<0x1A, 1>;     // scan list 1..16
    using ChannelType = Flag<0x1B, 0>;   // bits 1-7 belong to the radio
    using EncryptList = Field<0x1C, 1>;  // encryption key 1..16
    using ChannelName = TextField<0x1D>;
    using PttOnCode = Field<0x39, 1>;       // encode sequence 1..16
    using PttOffCode = Field<0x3A, 1>;      // encode sequence 1..16
    using DecodeSequence = Field<0x3B, 1>;  // decode sequence 1..16
    // 0x3C..0x3F: the radio's; never written except when whole records move.

    using Fields =
        FieldList<RxFrequency, TxFrequency, RxTone, TxTone, RxToneCoefficientA, RxToneCoefficientB,
                  TxToneCoefficientA, TxToneCoefficientB, ChannelMode, Power, BandWidth, AutoScan,
                  RxColorCode, TxColorCode, RxGroupList, TxContact, AnalogBclMode, PoliteMode,
                  BeatShift, TailReversal, ToneTailEnable, ScanList, ChannelType, EncryptList,
                  ChannelName, PttOnCode, PttOffCode, DecodeSequence>;
    using Reserves = FieldList<Reserved<0x1B, 1, 1, 7>, Reserved<0x3C, 4>>;

    // The 256 records in zone order; zone and channel both from 1.
    using Records = RecordArray<image_map::kChannels, kZones * kChannelsPerZone, kSize>;
    static constexpr std::size_t Address(int zone, int channel) {
        if (zone < 1 || zone > kZones || channel < 1 || channel > kChannelsPerZone) {
            throw std::out_of_range("channel outside its zone");
        }
        return Records::Address((zone - 1) * kChannelsPerZone + channel);
    }
    // The 16 records of one zone, as one block.
    static constexpr std::size_t kZoneBlockSize = kChannelsPerZone * kSize;
    static constexpr std::size_t ZoneBlockAddress(int zone) { return Address(zone, 1); }
};
VORN_CHECK_LAYOUT(ChannelLayout);
static_assert(ChannelLayout::Address(1, 1) == image_map::kChannels);
static_assert(ChannelLayout::Address(16, 16) == 0x4540);

}  // namespace vorn
