/*
 * Builds the navigator's context menus and runs their commands on the document. ContextMenuFor
 * decides which commands a target offers and whether each is enabled; RunContextCommand first
 * checks the command against that same menu, then dispatches to the zone, channel, scan list or
 * receive group operations. CopyMemory holds only numbers, so Paste works from whatever the source
 * entry holds when it runs. Channel results are turned into a flat channel index for the editor to
 * show.
 */
#include "core/navigator/NavigatorCommands.h"

#include "core/PcSoftwareDoc.h"
#include "core/navigator/NavigatorEntries.h"
#include "core/navigator/NavigatorNodes.h"
#include "core/sections/channel/ChannelOperations.h"
#include "core/sections/channel/ZoneOperations.h"
#include "core/sections/contact/ReceiveGroupLists.h"
#include "core/sections/contact/ReceiveGroupLayout.h"
#include "core/sections/scan/ScanListOperations.h"

namespace vorn {
namespace {

constexpr std::string_view kAdd = "MENU_ADD";
constexpr std::string_view kCopy = "MENU_COPY";
constexpr std::string_view kPaste = "MENU_PASTE";
constexpr std::string_view kDelete = "MENU_DELETE";

// A receive group can be added while the named groups before the first empty one number fewer than
// kGroups; any other node adds nothing.
bool CanAddEntry(const CPcSoftwareDoc& document, int n) {
    switch (n) {
        case node::kChannels:
            return CanAddZone(document);
        case node::kScanLists:
            return CanAddScanList(document.Image());
        case node::kReceiveGroups:
            return LeadingGroupCount(document.Image()) < ReceiveGroupLayout::kGroups;
        default:
            return false;
    }
}

bool CanDeleteEntry(const CPcSoftwareDoc& document, const NavigatorTarget& target) {
    switch (target.kind) {
        case TargetKind::Channel:
            return CanDeleteChannel(document, target.zone);
        case TargetKind::ScanList:
            return CanDeleteScanList(document.Image());
        case TargetKind::Group:
            // At least two named groups are needed, so a delete never leaves the leading run
            // empty.
            return LeadingGroupCount(document.Image()) >= 2;
        default:
            return false;
    }
}

bool CanPaste(const CPcSoftwareDoc& document, const NavigatorTarget& target,
              const CopyMemory& copied) {
    // Paste needs a remembered entry of the same kind that is not the target itself; a channel
    // cannot be pasted onto a group, for example.
    if (!copied.holds || copied.source.kind != target.kind || copied.source == target) return false;
    const auto& source = copied.source;
    switch (target.kind) {
        case TargetKind::Channel:
            return CanPasteChannel(document, source.zone, source.channel, target.zone,
                                   target.channel);
        case TargetKind::ScanList:
            // The source list is checked against the current count because it may have been
            // deleted since the copy.
            return source.list >= 1 && source.list <= ScanListCount(document.Image());
        case TargetKind::Group:
            return CanPasteGroupList(document.Image(), source.list, target.list);
        default:
            return false;
    }
}

bool IsEntry(TargetKind kind) {
    return kind == TargetKind::Channel || kind == TargetKind::ScanList || kind == TargetKind::Group;
}

// RunContextCommand uses the menu's own enable flags, so a command absent from the target's menu
// counts as disabled.
bool Enabled(const CPcSoftwareDoc& document, ContextCommand command, const NavigatorTarget& target,
             const CopyMemory& copied) {
    for (const auto& item : ContextMenuFor(document, target, copied)) {
        if (item.command == command) return item.enabled;
    }
    return false;
}

ContextResult FromArea(const ChannelListOutcome& result) {
    // A refused result, one naming no entry, or one with a zone or channel below 1 keeps its
    // outcome but names no entry to show.
    if (!result || !result.next || result.next->zone < 1 || result.next->channel < 1) {
        return ContextResult::Without(result.outcome);
    }
    return {result.outcome, FlatChannelIndex(result.next->zone, result.next->channel)};
}

ContextResult Add(CPcSoftwareDoc& document, int n) {
    switch (n) {
        case node::kChannels:
            return FromArea(AddZone(document));
        case node::kScanLists:
            return AddScanList(document.Image());
        case node::kReceiveGroups:
            return AddGroupList(document);
        default:
            return ContextResult::Ignored();
    }
}

ContextResult Delete(CPcSoftwareDoc& document, const NavigatorTarget& target) {
    switch (target.kind) {
        case TargetKind::Channel:
            return FromArea(DeleteChannel(document, target.zone, target.channel));
        case TargetKind::ScanList:
            return ContextResult::Without(
                DeleteScanList(document.Image(), document.App().ZoneCount(), target.list));
        case TargetKind::Group:
            return ContextResult::Without(DeleteGroupList(document, target.list));
        default:
            return ContextResult::Ignored();
    }
}

ContextResult Paste(CPcSoftwareDoc& document, const NavigatorTarget& target,
                    const NavigatorTarget& source) {
    switch (target.kind) {
        case TargetKind::Channel:
            return ContextResult::Without(
                PasteChannel(document, source.zone, source.channel, target.zone, target.channel));
        case TargetKind::ScanList:
            return ContextResult::Without(
                PasteScanList(document.Image(), source.list, target.list));
        case TargetKind::Group:
            return ContextResult::Without(PasteGroupList(document, source.list, target.list));
        default:
            return ContextResult::Ignored();
    }
}

}  // namespace

std::vector<ContextItem> ContextMenuFor(const CPcSoftwareDoc& document,
                                        const NavigatorTarget& target, const CopyMemory& copied) {
    switch (target.kind) {
        case TargetKind::FixedNode:
            // Fixed nodes other than the list nodes get no menu.
            if (!IsListNode(target.node)) return {};
            return {{ContextCommand::AddEntry, kAdd, CanAddEntry(document, target.node)}};
        case TargetKind::Zone:
            return {{ContextCommand::AddChannel, kAdd, CanAddChannel(document, target.zone)},
                    {ContextCommand::DeleteZone, kDelete, CanDeleteZone(document)}};
        case TargetKind::Channel:
        case TargetKind::ScanList:
        case TargetKind::Group:
            return {{ContextCommand::Copy, kCopy, true},
                    {ContextCommand::Paste, kPaste, CanPaste(document, target, copied)},
                    {ContextCommand::Delete, kDelete, CanDeleteEntry(document, target)}};
    }
    // Reached only by a kind value outside the enumerators.
    return {};
}

ContextResult RunContextCommand(CPcSoftwareDoc& document, ContextCommand command,
                                const NavigatorTarget& target, CopyMemory& copied) {
    // The enable check repeats the menu's rules at run time, so a command invoked from a stale
    // menu changes nothing once it is no longer allowed.
    if (!Enabled(document, command, target, copied)) return ContextResult::Ignored();
    switch (command) {
        case ContextCommand::AddEntry:
            return Add(document, target.node);
        case ContextCommand::AddChannel:
            return FromArea(AddChannel(document, target.zone));
        case ContextCommand::DeleteZone:
            return FromArea(DeleteZone(document, target.zone));
        case ContextCommand::Copy:
            // Copy touches no image bytes and reports no changed section; copied stays held after
            // a paste, so the same entry can be pasted again.
            if (IsEntry(target.kind)) copied = {true, target};
            return ContextResult::Without(Outcome::Done());
        case ContextCommand::Paste:
            return Paste(document, target, copied.source);
        case ContextCommand::Delete:
            return Delete(document, target);
    }
    return ContextResult::Ignored();
}

}  // namespace vorn
