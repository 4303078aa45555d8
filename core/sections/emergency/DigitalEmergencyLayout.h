#pragma once

#include <cstddef>

#include "core/ImageMap.h"
#include "core/record/Codecs.h"
#include "core/record/Field.h"

namespace vorn {

// The digital emergency record, 10 bytes at 0x4C10. Bits 5-7 of byte 0 are never written.
struct DigitalEmergencyLayout {
    static constexpr std::size_t kSize = 10;
    static constexpr std::size_t kAddress = image_map::kDigitalEmergency;

    using EmergencyType = Field<0x00, 1, 0, 2>;  // position in "EmergencyType"; 3 = off
    using EmergencyMode = Field<0x00, 1, 2, 2>;  // position in "EmergencyMode"
    using RevertEnabled = Flag<0x00, 4>;         // 1 = on
    using AlarmCycleCount = Field<0x01, 1>;      // 1..255, 0 = continuous
    using TxCycleTime = Field<0x02, 1>;
    using RxCycleTime = Field<0x03, 1>;
    using RevertZone = Field<0x04, 1>;     // 1..zone limit, anything else is none
    using RevertChannel = Field<0x05, 1>;  // 1..16, anything else is none
    // Seven decimal digits, packed BCD high nibble first; a shorter text is padded with leading
    // zeros and a nibble that is no digit reads as 0, as in the radio ID.
    using EmergencyId = RadioIdField<0x06>;

    using Fields = FieldList<EmergencyType, EmergencyMode, RevertEnabled, AlarmCycleCount,
                             TxCycleTime, RxCycleTime, RevertZone, RevertChannel, EmergencyId>;
    using Reserves = FieldList<Reserved<0x00, 1, 5, 3>>;

    static constexpr std::size_t Address() { return kAddress; }
};
VORN_CHECK_LAYOUT(DigitalEmergencyLayout);

}  // namespace vorn
