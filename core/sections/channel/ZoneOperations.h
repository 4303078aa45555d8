#pragma once

#include <string_view>

#include "core/Outcome.h"
#include "core/sections/channel/ChannelListOutcome.h"

namespace vorn {

class CPcSoftwareDoc;

// The zone list operations. The zone limit is the model's (AppState::ZoneCount). An ignored
// outcome is an operation the editor does not offer (add at the limit, delete of the last zone,
// a zone that does not exist, an empty name): nothing changes and nothing is shown.

bool CanAddZone(const CPcSoftwareDoc& document);
bool CanDeleteZone(const CPcSoftwareDoc& document);

// A zone after the last one, named "Zone %d" with the smallest number not in use, holding one
// channel "Channel 1" with the channel defaults and colour codes derived from its frequencies.
ChannelListOutcome AddZone(CPcSoftwareDoc& document);

// Removes the zone and its 16 channel records; the zones after it move down (up to the zone
// limit), the freed last position becomes zeros, and the channel references of the scan lists
// and emergencies follow.
ChannelListOutcome DeleteZone(CPcSoftwareDoc& document, int zone);

// Refused with "IDS_EXIST_NAME" when another zone carries the name.
Outcome RenameZone(CPcSoftwareDoc& document, int zone, std::string_view name);

}  // namespace vorn
