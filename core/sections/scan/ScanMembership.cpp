/*
 * Builds the channel choice lists of the scan list editor and changes a list's members. The
 * choices come from the channel area: existing channels are counted zone by zone, and members are
 * the valid pairs of the list. Add and remove work on the filtered member list and then rewrite
 * the slots, so invalid pairs lying between members can be dropped in the process. Removing the
 * last member also detaches the list from the channels that used it.
 */
#include "core/sections/scan/ScanMembership.h"

#include <algorithm>

#include "core/sections/channel/ChannelArea.h"
#include "core/sections/scan/ScanListLayout.h"
#include "core/sections/scan/ScanListRecord.h"

namespace vorn {

using L = ScanListLayout;

namespace {

// Value stored in a channel's scan list field to mean that the channel uses no list.
constexpr std::uint8_t kNoScanList = 0xFF;

// Linear search; ChannelPosition equality decides a match.
bool Contains(const std::vector<ChannelPosition>& positions, ChannelPosition position) {
    return std::find(positions.begin(), positions.end(), position) != positions.end();
}

}  // namespace

std::vector<ChannelChoice> ExistingChannelChoices(const CodeplugImage& image, int zoneLimit) {
    std::vector<ChannelChoice> choices;
    // Only zones and channels up to the counted ones are offered, so positions after the first
    // empty channel name in a zone never appear.
    const int zones = CountZones(image, zoneLimit);
    for (int zone = 1; zone <= zones; ++zone) {
        const int channels = CountChannels(image, zone);
        for (int channel = 1; channel <= channels; ++channel) {
            choices.push_back({{zone, channel}, ChannelLabel(image, zone, channel)});
        }
    }
    return choices;
}

std::vector<ChannelChoice> ScanMemberChoices(const CodeplugImage& image, int list, int zoneLimit) {
    std::vector<ChannelChoice> choices;
    if (!IsScanList(list)) return choices;
    for (const auto member : ReadScanMembers(image, list, zoneLimit)) {
        choices.push_back({member, ChannelLabel(image, member.zone, member.channel)});
    }
    return choices;
}

std::vector<ChannelChoice> AvailableScanChannels(const CodeplugImage& image, int list,
                                                 int zoneLimit) {
    auto choices = ExistingChannelChoices(image, zoneLimit);
    if (!IsScanList(list)) return choices;
    const auto members = ReadScanMembers(image, list, zoneLimit);
    // A non-member keeps its place in zone-then-channel order.
    std::erase_if(choices, [&](const ChannelChoice& c) { return Contains(members, c.position); });
    return choices;
}

std::optional<ChannelPosition> ChannelForText(const CodeplugImage& image, int zoneLimit,
                                              std::string_view text) {
    // Unlike ExistingChannelChoices, this tries every channel position up to the clamped limit,
    // existing or not, and the first label match wins.
    const int zones = ClampZoneLimit(zoneLimit);
    for (int zone = 1; zone <= zones; ++zone) {
        for (int channel = 1; channel <= ChannelLayout::kChannelsPerZone; ++channel) {
            if (ChannelLabel(image, zone, channel) == text) return ChannelPosition{zone, channel};
        }
    }
    return std::nullopt;
}

Outcome AddScanMembers(CodeplugImage& image, int list, int zoneLimit,
                       std::span<const ChannelPosition> channels) {
    if (!IsScanList(list)) return Outcome::Ignored();
    const ScanListRecord record(image, list);
    const auto members = record.Members(zoneLimit);
    std::vector<ChannelPosition> added;
    for (const auto channel : channels) {
        // Duplicates are dropped against the current members and against earlier entries of the
        // same call. For example, [(1,2), (1,2), (9,9)] with zone limit 4 and no members adds only
        // (1,2).
        if (IsChannelPosition(channel, zoneLimit) && !Contains(members, channel) &&
            !Contains(added, channel)) {
            added.push_back(channel);
        }
    }
    // The limit is checked before any slot is written, so a refused call leaves the record
    // unchanged.
    if (members.size() + added.size() > static_cast<std::size_t>(L::kMemberCount)) {
        return Outcome::Refused("IDS_PROMPT_CHANNELMEMBER");
    }
    // Nothing new to add: the call is done with no section marked changed.
    if (added.empty()) return Outcome::Done();

    // The new members go into the slots after the members. When the members do not fill the
    // leading slots (a pair that names no channel sits between them), they are first packed
    // from slot 1 so that no member is overwritten.
    bool packed = true;
    // "Packed" means that member i sits in slot i for each member. With slots (1,1), (0,0), (1,3),
    // slot 1 differs from the second member (1,3), so the list is not packed.
    for (std::size_t slot = 0; slot < members.size(); ++slot) {
        packed = packed && record.MemberSlot(static_cast<int>(slot)) == members[slot];
    }
    int slot = static_cast<int>(members.size());
    if (!packed) {
        // Repacking rewrites the members from slot 0, closing the gaps left by invalid pairs.
        slot = 0;
        for (const auto member : members) record.SetMemberSlot(slot++, member);
    }
    for (const auto channel : added) record.SetMemberSlot(slot++, channel);
    // After a repack, old member pairs may remain past the new end, so the rest are cleared. When
    // packed, later slots keep their bytes.
    if (!packed) {
        for (; slot < L::kMemberCount; ++slot) record.SetMemberSlot(slot, {0, 0});
    }
    return Outcome::Done({SectionId::ScanLists});
}

Outcome RemoveScanMembers(CodeplugImage& image, int list, int zoneLimit,
                          std::span<const int> memberIndexes) {
    if (!IsScanList(list)) return Outcome::Ignored();
    const ScanListRecord record(image, list);
    const auto members = record.Members(zoneLimit);
    std::vector<ChannelPosition> kept;
    // Indexes refer to positions in the filtered member list. Indexes out of range or given twice
    // match nothing extra.
    for (std::size_t i = 0; i < members.size(); ++i) {
        const bool removed = std::find(memberIndexes.begin(), memberIndexes.end(),
                                       static_cast<int>(i)) != memberIndexes.end();
        if (!removed) kept.push_back(members[i]);
    }
    // No index matched a member, so nothing is written.
    if (kept.size() == members.size()) return Outcome::Done();

    // Freed slots run up to the last slot that held a member; slots after it keep their bytes.
    int lastMemberSlot = -1;
    // Finds the last slot holding a valid pair, which can lie past the member count when invalid
    // pairs sit between members.
    for (int slot = 0; slot < L::kMemberCount; ++slot) {
        if (IsChannelPosition(record.MemberSlot(slot), zoneLimit)) lastMemberSlot = slot;
    }
    int slot = 0;
    for (const auto member : kept) record.SetMemberSlot(slot++, member);
    // With members in slots 0, 2 and 5, removing index 1 writes the two kept members to slots 0
    // and 1 and clears slots 2..5; slots 6..15 are untouched.
    for (; slot <= lastMemberSlot; ++slot) record.SetMemberSlot(slot, {0, 0});

    SectionSet changed{SectionId::ScanLists};
    // Channels are detached only when the list ends up empty; a list that keeps members keeps its
    // users.
    if (kept.empty()) {
        ForEachChannelPosition(image, zoneLimit, [&](ChannelRecord& channel) {
            if (channel.Get<ChannelLayout::ScanList>() == static_cast<std::uint32_t>(list)) {
                channel.Set<ChannelLayout::ScanList>(kNoScanList);
            }
        });
        changed.Add(SectionId::Channels);
    }
    return Outcome::Done(changed);
}

}  // namespace vorn
