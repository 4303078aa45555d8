#pragma once

#include "core/navigator/NavigatorCommands.h"

namespace vorn {

// The question asked before a context command that removes more than one channel (deleting a
// zone is the one that can): caption "IDS_WARN", OK and Cancel, and this text with %1 for the
// number of channels.
inline constexpr const char* kDeleteChannelsQuestion = "IDS_WARN_DELETECHANNELS";

// How many channels the command would remove from the image.
int ChannelsRemovedBy(const CPcSoftwareDoc& document, ContextCommand command,
                      const NavigatorTarget& target);

// Whether the user is asked before the command runs.
bool AsksBeforeRunning(const CPcSoftwareDoc& document, ContextCommand command,
                       const NavigatorTarget& target);

}  // namespace vorn
