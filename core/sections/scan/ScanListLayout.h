#pragma once

#include <cstddef>

#include "core/ImageMap.h"
#include "core/record/Codecs.h"
#include "core/record/Field.h"
#include "core/record/RecordArray.h"

namespace vorn {

// One scan list, 88 bytes; list s (1..16) at 0x4638 + 0x58 * s, so the lists fill 0x4690..0x4C0F.
// Bytes 0x0D..0x17, bits 1-7 of 0x0C and 0x54..0x57 belong to the radio and are never written.
struct ScanListLayout {
    static constexpr std::size_t kSize = 0x58;
    static constexpr int kCount = 16;
    static constexpr int kMemberCount = 16;

    using PriorityType1 = Field<0x00, 1, 0, 2>;  // position in "PriorityChannelType"
    using PriorityType2 = Field<0x00, 1, 2, 2>;
    using IncludeCurrentChannel = Flag<0x00, 4>;
    using NuisanceDelete = Flag<0x00, 5>;
    using NuisanceReset = Flag<0x00, 6>;
    using ScanIndicator = Flag<0x00, 7>;
    // Channel references: zone 1..zone limit and channel 1..16, anything else is none.
    using Priority1Zone = Field<0x01, 1>;
    using Priority1Channel = Field<0x02, 1>;
    using Priority2Zone = Field<0x03, 1>;
    using Priority2Channel = Field<0x04, 1>;
    using RevertChannel = Field<0x05, 1>;  // 0, 1, 3, 4, 5 or 6; see ScanListChoices.h
    using DesignatedZone = Field<0x06, 1>;
    using DesignatedChannel = Field<0x07, 1>;
    using RxDwellTime = Field<0x08, 1>;    // 0.25 s units
    using TxDwellTime = Field<0x09, 1>;    // 0.25 s units
    using ScanBackTimeA = Field<0x0A, 1>;  // 0.1 s units, 5..50
    using ScanBackTimeB = Field<0x0B, 1>;
    using Talkback = Flag<0x0C, 0>;
    // 16 (zone, channel) byte pairs; a pair with an invalid zone or channel is no member.
    using ScanMembers = Field<0x18, 32>;
    using ScanListName = TextField<0x38>;

    using Fields =
        FieldList<PriorityType1, PriorityType2, IncludeCurrentChannel, NuisanceDelete,
                  NuisanceReset, ScanIndicator, Priority1Zone, Priority1Channel, Priority2Zone,
                  Priority2Channel, RevertChannel, DesignatedZone, DesignatedChannel, RxDwellTime,
                  TxDwellTime, ScanBackTimeA, ScanBackTimeB, Talkback, ScanMembers, ScanListName>;
    using Reserves = FieldList<Reserved<0x0C, 1, 1, 7>, Reserved<0x0D, 11>, Reserved<0x54, 4>>;

    using Records = RecordArray<image_map::kScanLists, kCount, kSize>;
    static constexpr std::size_t Address(int list) { return Records::Address(list); }
};
VORN_CHECK_LAYOUT(ScanListLayout);

// The three (zone, channel) references of a scan list, as field pairs.
template <class ZoneField, class ChannelField>
struct ScanChannelReference {
    using Zone = ZoneField;
    using Channel = ChannelField;
};
using Priority1Reference =
    ScanChannelReference<ScanListLayout::Priority1Zone, ScanListLayout::Priority1Channel>;
using Priority2Reference =
    ScanChannelReference<ScanListLayout::Priority2Zone, ScanListLayout::Priority2Channel>;
using DesignatedReference =
    ScanChannelReference<ScanListLayout::DesignatedZone, ScanListLayout::DesignatedChannel>;

static_assert(ScanListLayout::Address(1) == image_map::kScanLists);

}  // namespace vorn
