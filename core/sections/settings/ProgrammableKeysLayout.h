#pragma once

#include <cstddef>

#include "core/ImageMap.h"
#include "core/record/Field.h"

namespace vorn {

// The programmable key record at 0x4640. Each key byte holds a function code 0..27, 0xFF for no
// function; ProgrammableKeys.h maps codes to list positions.
//
// Slots 0..5 and slot 7 lie at 0x4640 + slot. Slot 6, the side key 3 short press (RM330 only),
// would fall on 0x4646 by the same rule, the byte every model reads as the long-press time; the
// two cannot share it without a key choice changing the time (0xFF, "no function", would read as
// 25.5 s). The long-press time keeps 0x4646 and the side key 3 short press lives in 0x4648, the
// first byte of the unused gap before the alert tones, which no other section writes. A new
// image holds the same bytes either way (0x4646 = 20, 0x4647 = 0x4648 = 0xFF).
struct ProgrammableKeysLayout {
    static constexpr std::size_t kSize = 9;

    using TopKeyShort = Field<0x00, 1>;    // slot 0
    using SideKey1Short = Field<0x01, 1>;  // slot 1
    using SideKey2Short = Field<0x02, 1>;  // slot 2
    using TopKeyLong = Field<0x03, 1>;     // slot 3
    using SideKey1Long = Field<0x04, 1>;   // slot 4
    using SideKey2Long = Field<0x05, 1>;   // slot 5
    using LongPressTime = Field<0x06, 1>;  // units of 100 ms
    using SideKey3Long = Field<0x07, 1>;   // slot 7
    using SideKey3Short = Field<0x08, 1>;  // slot 6

    using Fields = FieldList<TopKeyShort, SideKey1Short, SideKey2Short, TopKeyLong, SideKey1Long,
                             SideKey2Long, LongPressTime, SideKey3Long, SideKey3Short>;
    using Reserves = FieldList<>;

    static constexpr int kSlots = 8;
    // The byte of key slot 0..7 within the record.
    static constexpr std::size_t SlotOffset(int slot) { return slot == 6 ? 0x08 : slot; }

    static constexpr std::size_t Address() { return image_map::kProgrammableKeys; }
};
VORN_CHECK_LAYOUT(ProgrammableKeysLayout);
static_assert(ProgrammableKeysLayout::Address() + ProgrammableKeysLayout::kSize <=
              image_map::kAlertTones);

}  // namespace vorn
