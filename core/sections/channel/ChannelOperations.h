#pragma once

#include <string_view>

#include "core/Outcome.h"
#include "core/sections/channel/ChannelListOutcome.h"

namespace vorn {

class CPcSoftwareDoc;

// The channel list operations. An ignored outcome is an operation the editor does not offer:
// nothing changes and nothing is shown.

bool CanAddChannel(const CPcSoftwareDoc& document, int zone);
bool CanDeleteChannel(const CPcSoftwareDoc& document, int zone);

// A channel after the last one of the zone, named "Channel %d" with the smallest number the zone
// does not use, with the channel defaults and colour codes derived from its frequencies.
ChannelListOutcome AddChannel(CPcSoftwareDoc& document, int zone);

// Removes the channel; the zone's later channels move down, position 16 becomes zeros, and the
// channel references of the scan lists and emergencies follow. The zone's member bytes stay.
ChannelListOutcome DeleteChannel(CPcSoftwareDoc& document, int zone, int channel);

// Refused with "IDS_EXIST_NAME" when any other existing channel, in any zone, carries the name.
Outcome RenameChannel(CPcSoftwareDoc& document, int zone, int channel, std::string_view name);

// Paste is offered when both channels exist and they are not the same channel.
bool CanPasteChannel(const CPcSoftwareDoc& document, int sourceZone, int sourceChannel,
                     int targetZone, int targetChannel);

// Every field of the source channel as it is now, but not its name, onto the target: frequencies
// and tones through their texts (so tone coefficients are recomputed), the other fields through
// their read and write rules (a reference out of range becomes none).
Outcome PasteChannel(CPcSoftwareDoc& document, int sourceZone, int sourceChannel, int targetZone,
                     int targetChannel);

}  // namespace vorn
