#pragma once

#include <cstddef>

#include "core/ImageMap.h"
#include "core/record/Codecs.h"
#include "core/record/Field.h"
#include "core/record/RecordArray.h"

namespace vorn {

// The 48-byte zone record of zone z (1..16), directly before the channel area. A zone exists when
// its name is not empty; the zones are the leading named ones, counted up to the model's zone
// limit (ZoneLimit in ChannelArea.h).
struct ZoneLayout {
    static constexpr std::size_t kSize = 0x30;
    static constexpr int kZones = 16;

    // One byte per channel position 1..16: position k holds k once channel k has been created.
    using ZoneMembers = Field<0x00, 16>;
    using ZoneFlag = Field<0x10, 1>;  // 1 once the zone has been created
    using ZoneName = TextField<0x11>;
    // 0x2D..0x2F: the radio's.

    using Fields = FieldList<ZoneMembers, ZoneFlag, ZoneName>;
    using Reserves = FieldList<Reserved<0x2D, 3>>;

    using Records = RecordArray<image_map::kZones, kZones, kSize>;
    static constexpr std::size_t Address(int zone) { return Records::Address(zone); }
};
VORN_CHECK_LAYOUT(ZoneLayout);
static_assert(ZoneLayout::Address(1) == image_map::kZones);
static_assert(ZoneLayout::Address(16) + ZoneLayout::kSize == image_map::kChannels);

}  // namespace vorn
