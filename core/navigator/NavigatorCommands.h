#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "core/Outcome.h"
#include "core/list/ListOutcome.h"
#include "core/navigator/NavigatorTarget.h"

namespace vorn {

class CPcSoftwareDoc;

// The context commands of the navigator.
enum class ContextCommand {
    AddEntry,    // on node 6, 7 or 12: a new zone, scan list or group
    AddChannel,  // on a zone
    DeleteZone,  // on a zone
    Copy,        // on a channel, scan list or group
    Paste,
    Delete,  // on a channel, scan list or group
};

struct ContextItem {
    ContextCommand command;
    std::string_view menuKey;  // section "MENU"
    bool enabled;
};

// What the last Copy remembered: the kind and numbers, never the contents.
struct CopyMemory {
    bool holds = false;
    NavigatorTarget source;
};

// The context menu of a target with each command's enable rule; empty where no menu is shown.
std::vector<ContextItem> ContextMenuFor(const CPcSoftwareDoc& document,
                                        const NavigatorTarget& target, const CopyMemory& copied);

// The entry the list's editor shows afterwards, when the operation names one: a flat channel
// index (the added channel, the added zone's first channel, the channel shown after a delete) or
// the added list's number.
using ContextResult = ListOutcome<int>;

// Runs an enabled command; a disabled one is ignored and changes nothing.
ContextResult RunContextCommand(CPcSoftwareDoc& document, ContextCommand command,
                                const NavigatorTarget& target, CopyMemory& copied);

}  // namespace vorn
