#pragma once

#include <optional>
#include <vector>

#include "core/CodeplugImage.h"
#include "core/sections/scan/ChannelPosition.h"
#include "core/sections/scan/ScanListRecord.h"

namespace vorn {

// The priority channel and designated channel choices of a scan list.

// Every channel position with a name, zones 1..zoneLimit (even after a zone without a name),
// without a no-channel entry.
std::vector<ChannelChoice> ScanChannelChoices(const CodeplugImage& image, int zoneLimit);

// The entry of choices that the reference names, or -1. A reference that names no channel
// position is written as (0, 0) and selects nothing.
int SelectScanChannel(CodeplugImage& image, int list, int zoneLimit, ScanChannelSlot slot,
                      const std::vector<ChannelChoice>& choices);

// Stores the chosen channel, or (0, 0) when no channel was chosen.
void ChooseScanChannel(CodeplugImage& image, int list, ScanChannelSlot slot,
                       std::optional<ChannelPosition> channel);

}  // namespace vorn
