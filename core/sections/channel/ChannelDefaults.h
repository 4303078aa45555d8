#pragma once

#include <string_view>

#include "core/CodeplugImage.h"

namespace vorn {

class CPcSoftwareDoc;

// The factory defaults of channel k of zone z (FillChannelDefaults); the zone's member byte k
// becomes k. The name is the caller's.
void FillChannelDefaults(CodeplugImage& image, int zone, int channel,
                         std::string_view defaultFrequency);

// A new zone: its name, creation flag and member 1, and its channel 1 "Channel 1" with the
// channel defaults.
void CreateZone(CodeplugImage& image, int zone, std::string_view name,
                std::string_view defaultFrequency);

// A new document's zones and channels: zone 1 "Zone 1" with its channel 1 "Channel 1", both
// frequencies at the band's lower limit. Every other zone and channel record is left erased.
void WriteZonesAndChannelsDefaults(CPcSoftwareDoc& document);

}  // namespace vorn
