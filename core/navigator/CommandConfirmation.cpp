/*
 * Decides whether a navigator command needs confirmation by counting the channels it would remove.
 */
#include "core/navigator/CommandConfirmation.h"

#include "core/PcSoftwareDoc.h"
#include "core/sections/channel/ChannelArea.h"

namespace vorn {

// A zone delete removes all its channels and a channel delete removes one, so only a zone with two
// or more channels asks.
int ChannelsRemovedBy(const CPcSoftwareDoc& document, ContextCommand command,
                      const NavigatorTarget& target) {
    if (command == ContextCommand::DeleteZone && target.kind == TargetKind::Zone) {
        return CountChannels(document.Image(), target.zone);
    }
    if (command == ContextCommand::Delete && target.kind == TargetKind::Channel) return 1;
    return 0;
}

bool AsksBeforeRunning(const CPcSoftwareDoc& document, ContextCommand command,
                       const NavigatorTarget& target) {
    return ChannelsRemovedBy(document, command, target) > 1;
}

}  // namespace vorn
