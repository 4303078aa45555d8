#pragma once

#include <cstddef>

#include "core/ImageMap.h"
#include "core/record/Field.h"

namespace vorn {

// The analog emergency record, 8 bytes at 0x7140. Its four switches are stored inverted (0 = on);
// bits 6-7 of byte 0 are never written.
struct AnalogEmergencyLayout {
    static constexpr std::size_t kSize = 8;
    static constexpr std::size_t kAddress = image_map::kAnalogEmergency;

    using CycleMode = Field<0x00, 1, 0, 2>;  // position in "EmergencyCycle"
    using SecretAlarm = Flag<0x00, 2, true>;
    using RevertEnabled = Flag<0x00, 3, true>;
    using AlarmToneWhileTx = Flag<0x00, 4, true>;
    using EncodeSequenceSent = Flag<0x00, 5, true>;
    using AlarmCycleCount = Field<0x01, 1>;  // 1..255
    using TxCycleTime = Field<0x02, 1>;      // seconds
    using RxCycleTime = Field<0x03, 1>;      // seconds
    using RevertZone = Field<0x04, 1>;       // 1..16, anything else is none
    using RevertChannel = Field<0x05, 1>;    // 1..16, anything else is none
    using AlarmToneTime = Field<0x06, 1>;    // milliseconds / 100
    using EncodeSequence = Field<0x07, 1>;   // encode sequence number 1..16

    using Fields = FieldList<CycleMode, SecretAlarm, RevertEnabled, AlarmToneWhileTx,
                             EncodeSequenceSent, AlarmCycleCount, TxCycleTime, RxCycleTime,
                             RevertZone, RevertChannel, AlarmToneTime, EncodeSequence>;
    using Reserves = FieldList<Reserved<0x00, 1, 6, 2>>;

    static constexpr std::size_t Address() { return kAddress; }
};
VORN_CHECK_LAYOUT(AnalogEmergencyLayout);

}  // namespace vorn
