#pragma once

#include <string>
#include <string_view>

#include "core/CodeplugImage.h"
#include "core/sections/channel/ChannelRecord.h"

namespace vorn {

class CPcSoftwareDoc;

// Counting and walking the zones and their channels. Zones and channels are the leading named
// records: a list ends at its first empty name. zoneLimit is the model's zone count
// (AppState::ZoneCount); zone records beyond it are neither counted nor walked.

// The zone limit held to 1..16, whatever the caller passes.
int ClampZoneLimit(int zoneLimit);
// The document's model's zone limit, held to 1..16.
int ZoneLimit(const CPcSoftwareDoc& document);

int CountZones(const CodeplugImage& image, int zoneLimit);
int CountChannels(const CodeplugImage& image, int zone);

std::string ZoneNameOf(const CodeplugImage& image, int zone);
std::string ChannelNameOf(const CodeplugImage& image, int zone, int channel);

// "%s:%s" of zone name and channel name: how scan lists and revert channel choices show a channel.
std::string ChannelLabel(const CodeplugImage& image, int zone, int channel);

// Every existing channel of every existing zone, zone by zone: visit(ChannelRecord&).
template <class Visit>
void ForEachExistingChannel(CodeplugImage& image, int zoneLimit, Visit&& visit) {
    const int zones = CountZones(image, zoneLimit);
    for (int zone = 1; zone <= zones; ++zone) {
        const int channels = CountChannels(image, zone);
        for (int channel = 1; channel <= channels; ++channel) {
            ChannelRecord record(image, zone, channel);
            visit(record);
        }
    }
}

// Every channel position 1..16 of every zone 1..zoneLimit, named or not.
template <class Visit>
void ForEachChannelPosition(CodeplugImage& image, int zoneLimit, Visit&& visit) {
    const int zones = ClampZoneLimit(zoneLimit);
    for (int zone = 1; zone <= zones; ++zone) {
        for (int channel = 1; channel <= ChannelLayout::kChannelsPerZone; ++channel) {
            ChannelRecord record(image, zone, channel);
            visit(record);
        }
    }
}

}  // namespace vorn
