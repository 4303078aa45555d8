/*
 * Turns a navigator item into the editor a click opens: a fixed node opens itself, and an entry
 * opens its list node's editor at that entry.
 */
#include "core/navigator/NavigatorTarget.h"

#include "core/navigator/NavigatorNodes.h"

namespace vorn {

std::optional<OpenRequest> OpenRequestFor(const NavigatorTarget& target) {
    switch (target.kind) {
        case TargetKind::FixedNode:
            if (!ClickOpensNode(target.node)) return std::nullopt;
            return OpenRequest{target.node, 0};
        case TargetKind::Zone:
            return std::nullopt;
        case TargetKind::Channel:
            // Zone 2, channel 3 gives (2 - 1) * 16 + (3 - 1) = 18.
            return OpenRequest{node::kChannels, FlatChannelIndex(target.zone, target.channel)};
        case TargetKind::ScanList:
            return OpenRequest{node::kScanLists, target.list};
        case TargetKind::Group:
            return OpenRequest{node::kReceiveGroups, target.list};
    }
    return std::nullopt;
}

}  // namespace vorn
