/*
 * Describes the DTMF system record as four one-byte times and a D-code byte, with no reserved
 * bits, at the address the image map gives.
 */
#pragma once

#include <cstddef>

#include "core/ImageMap.h"
#include "core/record/Field.h"

namespace vorn {

// The DTMF system record, 5 bytes at 0x7220; times in milliseconds / 10.
struct DtmfSystemLayout {
    // The record is exactly the five one-byte fields below, so every byte of it is a field.
    static constexpr std::size_t kSize = 5;

    using FirstDigitTime = Field<0x00, 1>;
    using FirstDigitDelay = Field<0x01, 1>;
    using DigitInterval = Field<0x02, 1>;
    using DigitDuration = Field<0x03, 1>;
    using DCode = Field<0x04, 1>;  // 1..16; 0 = none

    using Fields = FieldList<FirstDigitTime, FirstDigitDelay, DigitInterval, DigitDuration, DCode>;
    using Reserves = FieldList<>;

    static constexpr std::size_t Address() { return image_map::kDtmfSystem; }
};
VORN_CHECK_LAYOUT(DtmfSystemLayout);

}  // namespace vorn
