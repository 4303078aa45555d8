#pragma once

#include <optional>

namespace vorn {

// What a navigator item stands for: a fixed node, or an entry read from the image.
enum class TargetKind { FixedNode, Zone, Channel, ScanList, Group };

struct NavigatorTarget {
    TargetKind kind = TargetKind::FixedNode;
    int node = 0;     // a fixed node: its number
    int zone = 0;     // a zone or a channel: its zone from 1
    int channel = 0;  // a channel: its number in the zone from 1
    int list = 0;     // a scan list or a group: its number from 1

    static NavigatorTarget Fixed(int n) { return {TargetKind::FixedNode, n, 0, 0, 0}; }
    static NavigatorTarget ZoneEntry(int z) { return {TargetKind::Zone, 0, z, 0, 0}; }
    static NavigatorTarget ChannelEntry(int z, int c) { return {TargetKind::Channel, 0, z, c, 0}; }
    static NavigatorTarget ScanListEntry(int s) { return {TargetKind::ScanList, 0, 0, 0, s}; }
    static NavigatorTarget GroupEntry(int g) { return {TargetKind::Group, 0, 0, 0, g}; }

    bool operator==(const NavigatorTarget&) const = default;
};

// An editor to open: the node and the entry it shows (a flat channel index, or a list number).
struct OpenRequest {
    int node = 0;
    int subItem = 0;
    bool operator==(const OpenRequest&) const = default;
};

// The flat channel index the channel editor shows: (zone - 1) * 16 + (channel - 1).
constexpr int FlatChannelIndex(int zone, int channel) {
    return (zone - 1) * 16 + (channel - 1);
}

// What a left click on the target opens, if anything.
std::optional<OpenRequest> OpenRequestFor(const NavigatorTarget& target);

}  // namespace vorn
