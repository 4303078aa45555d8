#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "core/CodeplugImage.h"
#include "core/Outcome.h"
#include "core/sections/scan/ChannelPosition.h"

namespace vorn {

// The channels of a scan list and the channels that could still join it.

// Every existing channel, zone by zone (each list ends at its first empty name).
std::vector<ChannelChoice> ExistingChannelChoices(const CodeplugImage& image, int zoneLimit);

// The list's members in slot order (valid pairs only), with their texts.
std::vector<ChannelChoice> ScanMemberChoices(const CodeplugImage& image, int list, int zoneLimit);

// The existing channels that are not members of the list.
std::vector<ChannelChoice> AvailableScanChannels(const CodeplugImage& image, int list,
                                                 int zoneLimit);

// The first channel position (zones 1..zoneLimit, channels 1..16) whose "zone:channel" text is
// exactly the text.
std::optional<ChannelPosition> ChannelForText(const CodeplugImage& image, int zoneLimit,
                                              std::string_view text);

// Appends the channels after the members, in the given order; positions that name no channel or
// are members already are left out. More than 16 members in all is refused with
// "IDS_PROMPT_CHANNELMEMBER" and nothing changes.
Outcome AddScanMembers(CodeplugImage& image, int list, int zoneLimit,
                       std::span<const ChannelPosition> channels);

// Removes the members at the given indexes of the member list (ScanMemberChoices); the rest are
// written back from slot 1 in their old order and the freed slots become (0, 0). When no member
// is left, every channel position that used this list gets none.
Outcome RemoveScanMembers(CodeplugImage& image, int list, int zoneLimit,
                          std::span<const int> memberIndexes);

}  // namespace vorn
