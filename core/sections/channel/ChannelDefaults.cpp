/*
 * Writes the factory contents of new zones and channels into the codeplug image. CreateZone names
 * a zone, sets its flag and builds channel 1, then hands off to FillChannelDefaults, which fills
 * the channel's fields and the zone's matching member byte.
 */
#include "core/sections/channel/ChannelDefaults.h"

#include "core/PcSoftwareDoc.h"
#include "core/sections/channel/ChannelRecord.h"
#include "core/sections/channel/ZoneRecord.h"

namespace vorn {

void FillChannelDefaults(CodeplugImage& image, int zone, int channel,
                         std::string_view defaultFrequency) {
    ChannelRecord(image, zone, channel).WriteDefaults(defaultFrequency);
    // The member byte is set to the channel's own number, so channel 3 gets member value 3.
    ZoneRecord(image, zone).SetMember(channel, channel);
}

void CreateZone(CodeplugImage& image, int zone, std::string_view name,
                std::string_view defaultFrequency) {
    const ZoneRecord record(image, zone);
    record.SetName(name);
    record.SetFlag(1);
    record.SetMember(1, 1);
    // The name goes in before the defaults because FillChannelDefaults leaves the name untouched.
    ChannelRecord(image, zone, 1).SetName("Channel 1");
    FillChannelDefaults(image, zone, 1, defaultFrequency);
}

void WriteZonesAndChannelsDefaults(CPcSoftwareDoc& document) {
    CreateZone(document.Image(), 1, "Zone 1", document.FormatBandLimit(0));
}

}  // namespace vorn
