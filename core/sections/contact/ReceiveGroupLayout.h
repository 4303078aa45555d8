#pragma once

#include <cstddef>

#include "core/ImageMap.h"
#include "core/record/Codecs.h"
#include "core/record/Field.h"
#include "core/record/RecordArray.h"

namespace vorn {

// The 48-byte receive group list record of list g (1..16), directly after the contacts. A list
// exists when its name is not empty; channels refer to it by number (ChannelLayout::RxGroupList).
// Its members are contact numbers packed from member 1; 0 ends the list.
struct ReceiveGroupLayout {
    static constexpr std::size_t kSize = 0x30;
    static constexpr int kGroups = 16;
    static constexpr int kMaxMembers = 16;

    using GroupMembers = Field<0x00, 16>;     // contact numbers 1..200, 0 after the last
    using GroupMemberCount = Field<0x10, 1>;  // 0..16
    using GroupName = TextField<0x11>;
    // 0x2D..0x2F: the radio's; never written except when whole records move.

    using Fields = FieldList<GroupMembers, GroupMemberCount, GroupName>;
    using Reserves = FieldList<Reserved<0x2D, 3>>;

    // List g from 1.
    using Records = RecordArray<image_map::kReceiveGroups, kGroups, kSize>;
    static constexpr std::size_t Address(int group) { return Records::Address(group); }
};
VORN_CHECK_LAYOUT(ReceiveGroupLayout);
static_assert(ReceiveGroupLayout::Address(1) == image_map::kReceiveGroups);
static_assert(ReceiveGroupLayout::Address(16) + ReceiveGroupLayout::kSize ==
              image_map::kEncryptionKeys);

}  // namespace vorn
