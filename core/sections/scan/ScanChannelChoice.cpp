/*
 * Offers named channel positions as the priority and designated channel choices of a scan list,
 * and keeps the list's stored reference consistent with them. Both SelectScanChannel and
 * ChooseScanChannel can write to the image, and both leave it untouched for a list number that
 * IsScanList rejects.
 */
#include "core/sections/scan/ScanChannelChoice.h"

#include "core/sections/channel/ChannelArea.h"

namespace vorn {

std::vector<ChannelChoice> ScanChannelChoices(const CodeplugImage& image, int zoneLimit) {
    std::vector<ChannelChoice> choices;
    const int zones = ClampZoneLimit(zoneLimit);
    for (int zone = 1; zone <= zones; ++zone) {
        for (int channel = 1; channel <= ChannelLayout::kChannelsPerZone; ++channel) {
            if (!ChannelNameOf(image, zone, channel).empty()) {
                choices.push_back({{zone, channel}, ChannelLabel(image, zone, channel)});
            }
        }
    }
    return choices;
}

int SelectScanChannel(CodeplugImage& image, int list, int zoneLimit, ScanChannelSlot slot,
                      const std::vector<ChannelChoice>& choices) {
    // A rejected list number yields -1 without reading or writing any record.
    if (!IsScanList(list)) return -1;
    const ScanListRecord record(image, list);
    const auto stored = record.StoredReference(slot);
    // A reference that IsChannelPosition rejects for this zone limit is cleared, so the next read
    // finds (0, 0).
    if (!IsChannelPosition(stored, zoneLimit)) {
        record.SetReference(slot, {0, 0});
        return -1;
    }
    // The entry of the channel itself: two channels may show texts of which one begins with the
    // other ("Zone 1:CH1" and "Zone 1:CH10").
    for (std::size_t i = 0; i < choices.size(); ++i) {
        if (choices[i].position == stored) return static_cast<int>(i);
    }
    // A valid position whose channel has no name is not offered; it selects nothing but stays
    // stored.
    return -1;
}

void ChooseScanChannel(CodeplugImage& image, int list, ScanChannelSlot slot,
                       std::optional<ChannelPosition> channel) {
    if (!IsScanList(list)) return;
    ScanListRecord(image, list).SetReference(slot, channel.value_or(ChannelPosition{0, 0}));
}

}  // namespace vorn
