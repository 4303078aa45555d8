#pragma once

#include <cstddef>

#include "core/ImageMap.h"
#include "core/record/Codecs.h"
#include "core/record/Field.h"

namespace vorn {

// The digital basic settings: the radio's own ID, the group call start ID that divides contact
// IDs into private calls (below it) and group calls (at or above it), the call hang times and the
// call permission flags. 13 bytes at 0x4C20.
//
// Byte 0x07: bits 7-4 the radio's | bit 3 SingleCallEnable | bit 2 RemoteKillDecode |
//            bit 1 AllowAllCall | bit 0 AllowGroupCall
struct DigitalBasicSettingsLayout {
    static constexpr std::size_t kSize = 13;
    static constexpr std::size_t kAddress = image_map::kDigitalBasicSettings;

    using RadioId = RadioIdField<0x00>;
    using GroupCallHangTime = Field<0x04, 1>;     // hang time choice 0..60 (0.0..30.0 s)
    using PrivateCallHangTime = Field<0x05, 1>;   // same choice
    using MixedChannelHangTime = Field<0x06, 1>;  // same choice
    using AllowGroupCall = Flag<0x07, 0>;
    using AllowAllCall = Flag<0x07, 1>;
    using RemoteKillDecode = Flag<0x07, 2>;  // remote kill / activate decode
    using SingleCallEnable = Flag<0x07, 3>;
    using WakeupPreambleFrames = Field<0x08, 1>;  // 0..15
    using GroupCallStartId = RadioIdField<0x09>;

    using Fields = FieldList<RadioId, GroupCallHangTime, PrivateCallHangTime, MixedChannelHangTime,
                             AllowGroupCall, AllowAllCall, RemoteKillDecode, SingleCallEnable,
                             WakeupPreambleFrames, GroupCallStartId>;
    using Reserves = FieldList<Reserved<0x07, 1, 4, 4>>;

    static constexpr std::size_t Address() { return kAddress; }
};
VORN_CHECK_LAYOUT(DigitalBasicSettingsLayout);

}  // namespace vorn
