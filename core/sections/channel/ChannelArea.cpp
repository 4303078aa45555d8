#include "core/sections/channel/ChannelArea.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "core/encoding/NameField.h"
#include "core/record/Codecs.h"
#include "core/sections/channel/ZoneLayout.h"

namespace vorn {
namespace {

template <class F>
std::string ReadText(const CodeplugImage& image, std::size_t address) {
    return F::CodecType::Read(F::Bytes(image.data() + address));
}

}  // namespace

int ClampZoneLimit(int zoneLimit) {
    return std::clamp(zoneLimit, 1, ZoneLayout::kZones);
}

int CountZones(const CodeplugImage& image, int zoneLimit) {
    const int limit = ClampZoneLimit(zoneLimit);
    int count = 0;
    while (count < limit && !ZoneNameOf(image, count + 1).empty()) ++count;
    return count;
}

int CountChannels(const CodeplugImage& image, int zone) {
    int count = 0;
    while (count < ChannelLayout::kChannelsPerZone &&
           !ChannelNameOf(image, zone, count + 1).empty()) {
        ++count;
    }
    return count;
}

std::string ZoneNameOf(const CodeplugImage& image, int zone) {
    return ReadText<ZoneLayout::ZoneName>(image, ZoneLayout::Address(zone));
}

std::string ChannelNameOf(const CodeplugImage& image, int zone, int channel) {
    return ReadText<ChannelLayout::ChannelName>(image, ChannelLayout::Address(zone, channel));
}

std::string ChannelLabel(const CodeplugImage& image, int zone, int channel) {
    return ZoneNameOf(image, zone) + ":" + ChannelNameOf(image, zone, channel);
}

}  // namespace vorn
