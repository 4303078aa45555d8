#pragma once

#include "core/CodeplugImage.h"

namespace vorn {

// Where the channel editor stands and which of its buttons are offered. Built from the image
// each time, so a position that no longer exists (a remembered channel that was deleted, a
// damaged image) is pulled back onto an existing zone and channel.
struct ChannelFormState {
    int zone = 1;
    int zoneCount = 0;
    int channel = 1;
    int channelCount = 0;

    bool canAddZone = false;
    bool canDeleteZone = false;
    bool canGoToEarlierZone = false;  // first and previous zone
    bool canGoToLaterZone = false;    // next and last zone
    bool canAddChannel = false;
    bool canDeleteChannel = false;
    bool canGoToEarlierChannel = false;
    bool canGoToLaterChannel = false;
};

ChannelFormState MakeChannelFormState(const CodeplugImage& image, int zoneLimit, int zone,
                                      int channel);

// The navigator remembers a channel as one index over zone-major positions from 0.
int ChannelSubItem(int zone, int channel);
ChannelFormState ChannelFormStateForSubItem(const CodeplugImage& image, int zoneLimit, int subItem);

enum class NavigationStep { First, Previous, Next, Last };

// A zone step goes to channel 1 of the new zone; a channel step stays in the zone.
ChannelFormState StepZone(const CodeplugImage& image, int zoneLimit, const ChannelFormState& now,
                          NavigationStep step);
ChannelFormState StepChannel(const CodeplugImage& image, int zoneLimit, const ChannelFormState& now,
                             NavigationStep step);

}  // namespace vorn
