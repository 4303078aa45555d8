/*
 * Reads zone and channel names through read-only record views and counts the leading named
 * records, which the walkers in the header use as their bounds.
 */
#include "core/sections/channel/ChannelArea.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "core/PcSoftwareDoc.h"
#include "core/encoding/NameField.h"
#include "core/record/Codecs.h"
#include "core/record/RecordView.h"
#include "core/sections/channel/ZoneLayout.h"

namespace vorn {
// A limit of 0 becomes 1, and one past ZoneLayout::kZones becomes kZones.
int ClampZoneLimit(int zoneLimit) {
    return std::clamp(zoneLimit, 1, ZoneLayout::kZones);
}

int ZoneLimit(const CPcSoftwareDoc& document) {
    return ClampZoneLimit(document.App().ZoneCount());
}

int CountZones(const CodeplugImage& image, int zoneLimit) {
    const int limit = ClampZoneLimit(zoneLimit);
    int count = 0;
    while (count < limit && !ZoneNameOf(image, count + 1).empty()) ++count;
    return count;
}

int CountChannels(const CodeplugImage& image, int zone) {
    int count = 0;
    // Same rule within one zone, capped at kChannelsPerZone.
    while (count < ChannelLayout::kChannelsPerZone &&
           !ChannelNameOf(image, zone, count + 1).empty()) {
        ++count;
    }
    return count;
}

std::string ZoneNameOf(const CodeplugImage& image, int zone) {
    return ConstRecordView<ZoneLayout>(image, ZoneLayout::Address(zone))
        .Get<ZoneLayout::ZoneName>();
}

std::string ChannelNameOf(const CodeplugImage& image, int zone, int channel) {
    return ConstRecordView<ChannelLayout>(image, ChannelLayout::Address(zone, channel))
        .Get<ChannelLayout::ChannelName>();
}

std::string ChannelLabel(const CodeplugImage& image, int zone, int channel) {
    // An empty name still gives the colon, as in "A:".
    return ZoneNameOf(image, zone) + ":" + ChannelNameOf(image, zone, channel);
}

}  // namespace vorn
