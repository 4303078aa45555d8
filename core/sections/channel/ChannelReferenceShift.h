#pragma once

#include "core/CodeplugImage.h"
#include "core/Outcome.h"

namespace vorn {

// Other sections refer to a channel by (zone, channel): the three channel references and the 16
// members of every scan list, and the revert channels of the digital and analog emergency. When a
// channel or a zone is deleted and the records after it move down, these follow:
//   - a reference to the deleted channel (or into the deleted zone) is cleared to (0, 0), and the
//     emergency's revert switch is turned off with it;
//   - a reference to a channel that moved gets its new position;
//   - scan members of the deleted channel (zone) are dropped and the kept members close up from
//     member 1, the freed pairs becoming (0, 0).
// Only valid references are changed: zone 1..zoneLimit and channel 1..16. Anything else already
// reads as none and is kept as it is, and zones beyond the limit did not move.

// Channel `channel` of zone `zone` has been deleted. Every scan list's members are processed.
SectionSet ShiftReferencesAfterChannelDelete(CodeplugImage& image, int zoneLimit, int zone,
                                             int channel);

// Zone `zone` has been deleted. Members are processed only in the leading named scan lists.
SectionSet ShiftReferencesAfterZoneDelete(CodeplugImage& image, int zoneLimit, int zone);

}  // namespace vorn
