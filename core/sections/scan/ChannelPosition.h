#pragma once

#include <string>

namespace vorn {

// A channel given as zone and channel, both from 1; (0, 0) is no channel. Scan lists and the
// emergency revert channels refer to channels this way.
struct ChannelPosition {
    int zone = 0;
    int channel = 0;

    bool operator==(const ChannelPosition&) const = default;
};

// One entry of a channel choice list: the channel and its "zone name:channel name" text.
struct ChannelChoice {
    ChannelPosition position;
    std::string text;

    bool operator==(const ChannelChoice&) const = default;
};

}  // namespace vorn
