/*
 * Builds the channel editor's position and button state afresh from the image on each call.
 * Navigation steps and remembered sub-item indices are turned into raw zone and channel numbers.
 * MakeChannelFormState then clamps those numbers onto an existing zone and channel.
 */
#include "core/sections/channel/ChannelFormState.h"

#include <algorithm>

#include "core/sections/channel/ChannelArea.h"

namespace vorn {
namespace {

// Gives a raw target: Previous from 1 yields 0 and Next from the last yields count + 1, both left
// for MakeChannelFormState to clamp.
int Step(int now, int last, NavigationStep step) {
    switch (step) {
        case NavigationStep::First:
            return 1;
        case NavigationStep::Previous:
            return now - 1;
        case NavigationStep::Next:
            return now + 1;
        case NavigationStep::Last:
            return last;
    }
    return now;
}

}  // namespace

ChannelFormState MakeChannelFormState(const CodeplugImage& image, int zoneLimit, int zone,
                                      int channel) {
    const int limit = ClampZoneLimit(zoneLimit);
    ChannelFormState state;
    state.zoneCount = CountZones(image, limit);
    // With no zones the range is 1..1, so the zone becomes 1; zone 9 with 4 zones becomes 4.
    state.zone = std::clamp(zone, 1, std::max(state.zoneCount, 1));
    state.channelCount = state.zoneCount > 0 ? CountChannels(image, state.zone) : 0;
    state.channel = std::clamp(channel, 1, std::max(state.channelCount, 1));

    state.canAddZone = state.zoneCount < limit;
    state.canDeleteZone = state.zoneCount > 1;
    state.canGoToEarlierZone = state.zone != 1;
    state.canGoToLaterZone = state.zoneCount > 0 && state.zone != state.zoneCount;
    // 16 is the per-zone channel limit, and adding a channel needs at least one zone.
    state.canAddChannel = state.zoneCount > 0 && state.channelCount < 16;
    state.canDeleteChannel = state.channelCount > 1;
    state.canGoToEarlierChannel = state.channel != 1;
    state.canGoToLaterChannel = state.channelCount > 0 && state.channel != state.channelCount;
    return state;
}

int ChannelSubItem(int zone, int channel) {
    // Counts zone-major from 0: zone 2 channel 3 gives 16 + 2 = 18.
    return (zone - 1) * 16 + (channel - 1);
}

ChannelFormState ChannelFormStateForSubItem(const CodeplugImage& image, int zoneLimit,
                                            int subItem) {
    // A negative sub-item is treated as 0, which is zone 1 channel 1; 18 maps back to zone 2
    // channel 3.
    const int index = std::max(subItem, 0);
    return MakeChannelFormState(image, zoneLimit, index / 16 + 1, index % 16 + 1);
}

ChannelFormState StepZone(const CodeplugImage& image, int zoneLimit, const ChannelFormState& now,
                          NavigationStep step) {
    return MakeChannelFormState(image, zoneLimit, Step(now.zone, now.zoneCount, step), 1);
}

ChannelFormState StepChannel(const CodeplugImage& image, int zoneLimit, const ChannelFormState& now,
                             NavigationStep step) {
    return MakeChannelFormState(image, zoneLimit, now.zone,
                                Step(now.channel, now.channelCount, step));
}

}  // namespace vorn
