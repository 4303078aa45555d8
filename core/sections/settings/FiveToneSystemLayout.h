#pragma once

#include <cstddef>

#include "core/ImageMap.h"
#include "core/record/Field.h"

namespace vorn {

// The 5-tone system record, 12 bytes at 0x7228; numbers little-endian.
struct FiveToneSystemLayout {
    static constexpr std::size_t kSize = 12;

    using System = Field<0x00, 1>;          // position in list "5ToneSystem"
    using GroupCallTone = Field<0x01, 1>;   // position in list "5ToneGroupRepeat"
    using RepeatTone = Field<0x02, 1>;      // position in list "5ToneGroupRepeat"
    using Tone1Frequency = Field<0x03, 2>;  // tenths of a hertz
    using Tone2Frequency = Field<0x05, 2>;
    using Tone1Duration = Field<0x07, 2>;  // milliseconds / 10
    using Tone2Duration = Field<0x09, 2>;
    using PreCarrierTime = Field<0x0B, 1>;  // milliseconds / 10

    using Fields = FieldList<System, GroupCallTone, RepeatTone, Tone1Frequency, Tone2Frequency,
                             Tone1Duration, Tone2Duration, PreCarrierTime>;
    using Reserves = FieldList<>;

    static constexpr std::size_t Address() { return image_map::kFiveToneSystem; }
};
VORN_CHECK_LAYOUT(FiveToneSystemLayout);

}  // namespace vorn
