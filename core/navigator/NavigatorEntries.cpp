/*
 * Reads the navigator tree's entries from the image: each zone with its channel names, the scan
 * list names, and the receive group names. Zones and channels are counted through the channel
 * area, and groups as the run of named groups from the first on.
 */
#include "core/navigator/NavigatorEntries.h"

#include <span>

#include "core/encoding/NameField.h"
#include "core/sections/channel/ChannelArea.h"
#include "core/sections/contact/ReceiveGroupLayout.h"
#include "core/sections/scan/ScanListOperations.h"

namespace vorn {

bool NavigatorEntries::SameShape(const NavigatorEntries& other) const {
    // Only counts are compared, never names, so a renamed entry leaves the shape unchanged.
    if (zones.size() != other.zones.size() || scanLists.size() != other.scanLists.size() ||
        groups.size() != other.groups.size()) {
        return false;
    }
    for (std::size_t z = 0; z < zones.size(); ++z) {
        if (zones[z].channels.size() != other.zones[z].channels.size()) return false;
    }
    return true;
}

std::string GroupNameOf(const CodeplugImage& image, int group) {
    using L = ReceiveGroupLayout;
    // Group numbers run from 1 to kGroups; any other gives an empty name.
    if (group < 1 || group > L::kGroups) return {};
    const std::size_t at = L::Address(group) + L::GroupName::kOffset;
    return ReadNameField(std::span<const std::uint8_t>(image.data() + at, L::GroupName::kSize));
}

int LeadingGroupCount(const CodeplugImage& image) {
    int count = 0;
    while (count < ReceiveGroupLayout::kGroups && !GroupNameOf(image, count + 1).empty()) ++count;
    return count;
}

NavigatorEntries ReadNavigatorEntries(const CodeplugImage& image, int zoneCount) {
    NavigatorEntries entries;
    const int zones = CountZones(image, zoneCount);
    for (int zone = 1; zone <= zones; ++zone) {
        NavigatorEntries::Zone entry{ZoneNameOf(image, zone), {}};
        const int channels = CountChannels(image, zone);
        for (int channel = 1; channel <= channels; ++channel) {
            entry.channels.push_back(ChannelNameOf(image, zone, channel));
        }
        entries.zones.push_back(std::move(entry));
    }
    const int lists = ScanListCount(image);
    for (int list = 1; list <= lists; ++list)
        entries.scanLists.push_back(ScanListNameOf(image, list));
    const int groups = LeadingGroupCount(image);
    for (int group = 1; group <= groups; ++group)
        entries.groups.push_back(GroupNameOf(image, group));
    return entries;
}

}  // namespace vorn
