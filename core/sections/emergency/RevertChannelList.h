#pragma once

#include <optional>
#include <vector>

#include "core/CodeplugImage.h"
#include "core/sections/scan/ChannelPosition.h"

namespace vorn {

// The digital emergency reverts to a digital or mixed channel (channel modes 1 and 3), the analog
// emergency to an analog or mixed one (modes 0 and 2).
enum class EmergencySide { Digital, Analog };

bool IsRevertChannelMode(EmergencySide side, int channelMode);

// Every named channel of zones 1..zoneCount whose mode suits the side, as "zone:channel" texts.
std::vector<ChannelChoice> RevertChannelChoices(const CodeplugImage& image, int zoneCount,
                                                EmergencySide side);

struct RevertSelection {
    int entry = -1;      // entry of the choices, -1 for none
    bool reset = false;  // the stored revert channel was cleared and the switch turned off
};

// Which entry the stored revert channel selects. A revert channel that names no channel, or a
// channel whose mode no longer suits the side, is cleared to (0, 0) with the revert switch off.
RevertSelection SelectRevertChannel(CodeplugImage& image, int zoneCount, EmergencySide side,
                                    const std::vector<ChannelChoice>& choices);

// Stores the chosen channel, or (0, 0) when nothing was chosen. The revert switch is not touched.
void ChooseRevertChannel(CodeplugImage& image, int zoneCount, EmergencySide side,
                         std::optional<ChannelPosition> channel);

}  // namespace vorn
