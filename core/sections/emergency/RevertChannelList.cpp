/*
 * Builds the revert channel choices for the digital or analog emergency editor and reconciles the
 * stored revert channel with them. The side decides both which channel modes qualify and which
 * emergency record is read or written; each call builds a fresh record view over the image.
 * SelectRevertChannel matches by position, so it expects the list that RevertChannelChoices gave
 * for the same image, zone count and side.
 */
#include "core/sections/emergency/RevertChannelList.h"

#include "core/sections/channel/ChannelArea.h"
#include "core/sections/channel/ChannelChoices.h"
#include "core/sections/emergency/AnalogEmergencyRecord.h"
#include "core/sections/emergency/DigitalEmergencyRecord.h"
#include "core/record/RecordView.h"

namespace vorn {

namespace choice = channel_choice;

namespace {

// Gives the stored mode's position in the channel mode list. Zone and channel must both start from
// 1, because a 0 would address bytes before the channel records.
int ChannelModeOf(const CodeplugImage& image, ChannelPosition position) {
    return choice::kChannelMode.PositionOf(
        ConstRecordView<ChannelLayout>(image,
                                       ChannelLayout::Address(position.zone, position.channel))
            .Get<ChannelLayout::ChannelMode>());
}

// On the digital side the stored zone is bounded by the zone count; the analog side accepts zones
// 1..16 whatever the count.
ChannelPosition StoredRevert(CodeplugImage& image, int zoneCount, EmergencySide side) {
    return side == EmergencySide::Digital ? DigitalEmergencyRecord(image, zoneCount).Revert()
                                          : AnalogEmergencyRecord(image).Revert();
}

}  // namespace

bool IsRevertChannelMode(EmergencySide side, int channelMode) {
    if (side == EmergencySide::Digital) {
        return channelMode == choice::kModeMixedB || channelMode == choice::kModeDigital;
    }
    return channelMode == choice::kModeMixedA || channelMode == choice::kModeAnalog;
}

std::vector<ChannelChoice> RevertChannelChoices(const CodeplugImage& image, int zoneCount,
                                                EmergencySide side) {
    std::vector<ChannelChoice> choices;
    const int zones = ClampZoneLimit(zoneCount);
    for (int zone = 1; zone <= zones; ++zone) {
        for (int channel = 1; channel <= ChannelLayout::kChannelsPerZone; ++channel) {
            const ChannelPosition position{zone, channel};
            // Only named channels are offered. The mode is read only when the name is non-empty,
            // because && stops after a false operand.
            if (!ChannelNameOf(image, zone, channel).empty() &&
                IsRevertChannelMode(side, ChannelModeOf(image, position))) {
                choices.push_back({position, ChannelLabel(image, zone, channel)});
            }
        }
    }
    return choices;
}

RevertSelection SelectRevertChannel(CodeplugImage& image, int zoneCount, EmergencySide side,
                                    const std::vector<ChannelChoice>& choices) {
    const ChannelPosition stored = StoredRevert(image, zoneCount, side);
    // A revert channel of none has no mode to check: it is never looked up in the channel area
    // (zone or channel 0 would address bytes before the channel records).
    const bool suits = stored.zone != 0 && stored.channel != 0 &&
                       IsRevertChannelMode(side, ChannelModeOf(image, stored));
    // Clearing also turns the revert switch off. reset tells the caller that the image has
    // changed.
    if (!suits) {
        if (side == EmergencySide::Digital) {
            DigitalEmergencyRecord(image, zoneCount).ClearRevert();
        } else {
            AnalogEmergencyRecord(image).ClearRevert();
        }
        return {-1, true};
    }
    for (std::size_t i = 0; i < choices.size(); ++i) {
        if (choices[i].position == stored) return {static_cast<int>(i), false};
    }
    // A stored channel that suits the side but has an empty name is absent from choices. It gives
    // entry -1 with reset false and stays stored.
    return {};
}

void ChooseRevertChannel(CodeplugImage& image, int zoneCount, EmergencySide side,
                         std::optional<ChannelPosition> channel) {
    // The chosen position's mode is not checked here; a later SelectRevertChannel clears it if it
    // does not suit the side.
    const ChannelPosition position = channel.value_or(ChannelPosition{0, 0});
    if (side == EmergencySide::Digital) {
        DigitalEmergencyRecord(image, zoneCount).SetRevert(position);
    } else {
        AnalogEmergencyRecord(image).SetRevert(position);
    }
}

}  // namespace vorn
