/*
 * Edits the 16 receive group lists in the document's image through ReceiveGroupRecord and keeps
 * the channels' RxGroupList references in step. A list counts as existing while its name is not
 * empty, so counting, adding, deleting and pasting are all decided by reading names. New members
 * are picked from the group call contacts that AvailableGroupContacts offers. Deleting a list
 * moves the later records down and renumbers channel references, and emptying a list clears the
 * channels that listened to it. Each change reports the sections it touched in its Outcome.
 */
#include "core/sections/contact/ReceiveGroupLists.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/PcSoftwareDoc.h"
#include "core/encoding/NameField.h"
#include "core/sections/channel/ChannelArea.h"
#include "core/sections/contact/CallType.h"
#include "core/sections/contact/ContactRecord.h"
#include "core/sections/contact/ReceiveGroupRecord.h"
#include "core/list/StoredName.h"
#include "core/list/UniqueName.h"
#include "core/sections/digital/DigitalBasicSettings.h"

namespace vorn {
namespace {

constexpr int kGroups = ReceiveGroupLayout::kGroups;
using RxGroupList = ChannelLayout::RxGroupList;

bool IsGroup(int group) {
    return group >= 1 && group <= kGroups;
}

// Reads through a const view, so the image is not written; a list is told apart from a free slot
// only by this text.
std::string GroupNameOf(const CodeplugImage& image, int group) {
    return ConstRecordView<ReceiveGroupLayout>(image, ReceiveGroupLayout::Address(group))
        .Get<ReceiveGroupLayout::GroupName>();
}

bool Contains(const std::vector<int>& values, int value) {
    return std::find(values.begin(), values.end(), value) != values.end();
}

// Counts every named list wherever it sits, unlike CountGroupLists, which returns the highest
// named number: with lists 1, 2 and 5 named this gives 3 and CountGroupLists gives 5.
int CountNamedGroupLists(const CodeplugImage& image) {
    int named = 0;
    for (int group = 1; group <= kGroups; ++group) {
        if (!GroupNameOf(image, group).empty()) ++named;
    }
    return named;
}

}  // namespace

int CountGroupLists(const CodeplugImage& image) {
    int count = 0;
    for (int group = 1; group <= kGroups; ++group) {
        if (!GroupNameOf(image, group).empty()) count = group;
    }
    return count;
}

// Stops at the first unnamed list: with lists 1, 2 and 5 named this gives 2, so AddGroupList fills
// list 3.
int CountLeadingGroupLists(const CodeplugImage& image) {
    int count = 0;
    while (count < kGroups && !GroupNameOf(image, count + 1).empty()) ++count;
    return count;
}

// Contacts are walked in order and the walk stops at the first contact without a name. A contact
// is offered when IsGroupCallId judges its ID a group call against the start number and it is not
// yet a member.
std::vector<int> AvailableGroupContacts(CodeplugImage& image, int group) {
    std::vector<int> available;
    if (!IsGroup(group)) return available;
    const std::vector<int> members = ReceiveGroupRecord(image, group).Members();
    const std::int64_t start = GroupCallStartNumber(image);
    for (int contact = 1; contact <= ContactLayout::kContacts; ++contact) {
        const ContactRecord record(image, contact);
        if (record.Name().empty()) break;
        if (IsGroupCallId(record.CallId(), start) && !Contains(members, contact)) {
            available.push_back(contact);
        }
    }
    return available;
}

Outcome RenameGroupList(CPcSoftwareDoc& document, int group, std::string_view text) {
    auto& image = document.Image();
    if (!IsGroup(group)) return Outcome::Ignored();
    // The name is compared in the form it will be stored, so two texts that store alike count as
    // duplicates; the record itself is written from the typed text.
    const std::string name = NameAsStored(text);
    if (name.empty()) return Outcome::Ignored();
    const int count = CountGroupLists(image);
    // Lists above CountGroupLists have no name, so checking 1..count covers every named list.
    for (int other = 1; other <= count; ++other) {
        if (other != group && GroupNameOf(image, other) == name) {
            return Outcome::Refused(kExistNameKey);
        }
    }
    ReceiveGroupRecord(image, group).SetName(text);
    return Outcome::Done({SectionId::ReceiveGroups});
}

Outcome AddGroupMembers(CPcSoftwareDoc& document, int group, const std::vector<int>& contacts) {
    auto& image = document.Image();
    if (!IsGroup(group)) return Outcome::Ignored();
    const ReceiveGroupRecord record(image, group);
    std::vector<int> members = record.Members();
    // The limit counts every requested contact, including those passed over below: 10 members with
    // 7 requested are refused even if only 5 of the 7 could join.
    if (members.size() + contacts.size() >
        static_cast<std::size_t>(ReceiveGroupLayout::kMaxMembers)) {
        return Outcome::Refused("IDS_PROMPT_GROUPLISTMEMBER");
    }
    // Only contacts the list may take: a private call, a contact that does not exist or one
    // that is already a member is passed over.
    const std::vector<int> available = AvailableGroupContacts(image, group);
    // Checking added as well drops contacts repeated in the request, so each joins once.
    std::vector<int> added;
    for (const int contact : contacts) {
        if (Contains(available, contact) && !Contains(members, contact) &&
            !Contains(added, contact)) {
            added.push_back(contact);
        }
    }
    // AppendMembers writes only the new bytes and the count; Done is reported even when nothing
    // was added.
    record.AppendMembers(added);
    return Outcome::Done({SectionId::ReceiveGroups});
}

Outcome RemoveGroupMembers(CPcSoftwareDoc& document, int group, const std::vector<int>& positions) {
    auto& image = document.Image();
    if (!IsGroup(group)) return Outcome::Ignored();
    const ReceiveGroupRecord record(image, group);
    const std::vector<int> members = record.Members();
    std::vector<int> kept;
    // Positions are 1-based, so member i (0-based) is kept unless i + 1 was requested; positions
    // outside the list match nothing.
    for (std::size_t i = 0; i < members.size(); ++i) {
        if (!Contains(positions, static_cast<int>(i) + 1)) kept.push_back(members[i]);
    }
    // No requested position matched a member, so nothing is written.
    if (kept.size() == members.size()) return Outcome::Ignored();
    record.KeepMembers(kept);
    SectionSet changed{SectionId::ReceiveGroups};
    if (kept.empty()) {
        // A list without members is no list to listen to.
        ForEachChannelPosition(image, ZoneLimit(document), [&](const ChannelRecord& channel) {
            // The raw stored value is compared with the list number.
            if (channel.Get<RxGroupList>() == static_cast<std::uint32_t>(group)) {
                channel.Set<RxGroupList>(kNoReference);
                changed.Add(SectionId::Channels);
            }
        });
    }
    return Outcome::Done(changed);
}

ListOutcome<int> AddGroupList(CPcSoftwareDoc& document) {
    auto& image = document.Image();
    // The new list takes the first unnamed slot after the leading run; with all 16 named this is
    // 17 and the add is ignored.
    const int group = CountLeadingGroupLists(image) + 1;
    if (group > kGroups) return ListOutcome<int>::Ignored();
    std::vector<std::string> names;
    // Only the names of the lists before the new slot are passed to UniqueName.
    for (int other = 1; other < group; ++other) names.push_back(GroupNameOf(image, other));
    const std::string name = UniqueName("Group ", kGroups, names);
    const ReceiveGroupRecord record(image, group);
    record.SetName(name);
    // Clears all 16 member bytes and sets the count to 0, so members left in the slot do not show
    // up in the new list.
    record.SetMembers({});
    return ListOutcome<int>::Done(group, {SectionId::ReceiveGroups});
}

Outcome DeleteGroupList(CPcSoftwareDoc& document, int group) {
    auto& image = document.Image();
    // At least two named lists must exist, so the last remaining list cannot be removed.
    if (!IsGroup(group) || GroupNameOf(image, group).empty() || CountNamedGroupLists(image) < 2) {
        return Outcome::Ignored();
    }
    // Copying in ascending order reads each record before it is overwritten: deleting list 3
    // copies 4 onto 3, then 5 onto 4, up to 16 onto 15.
    for (int next = group + 1; next <= kGroups; ++next) {
        const auto from = ReceiveGroupRecord(image, next).View().Bytes();
        std::copy(from.begin(), from.end(),
                  ReceiveGroupRecord(image, next - 1).View().Bytes().begin());
    }
    // List 16 now repeats list 15, or is the deleted list itself when g is 16, so it is zeroed,
    // which also empties its name.
    const auto last = ReceiveGroupRecord(image, kGroups).View().Bytes();
    std::fill(last.begin(), last.end(), 0);

    ForEachExistingChannel(image, ZoneLimit(document), [&](const ChannelRecord& channel) {
        const int reference = channel.Reference<RxGroupList>();
        // With list 3 deleted, a channel referring to 3 gets none and one referring to 5 gets 4,
        // matching the moved records.
        if (reference == group) {
            channel.SetReference<RxGroupList>(0);
        } else if (reference > group) {
            channel.SetReference<RxGroupList>(reference - 1);
        }
    });
    return Outcome::Done({SectionId::ReceiveGroups, SectionId::Channels});
}

bool CanPasteGroupList(const CodeplugImage& image, int source, int target) {
    return IsGroup(source) && IsGroup(target) && source != target &&
           !GroupNameOf(image, source).empty() && !GroupNameOf(image, target).empty();
}

Outcome PasteGroupList(CPcSoftwareDoc& document, int source, int target) {
    auto& image = document.Image();
    if (!CanPasteGroupList(image, source, target)) return Outcome::Ignored();
    const auto to = ReceiveGroupRecord(image, target).View();
    // name is a view into the target's own bytes, so its content is saved before the whole-record
    // copy overwrites it and written back afterwards.
    const auto name = to.BytesOf<ReceiveGroupLayout::GroupName>();
    std::array<std::uint8_t, ReceiveGroupLayout::GroupName::kSize> ownName;
    std::copy(name.begin(), name.end(), ownName.begin());
    const auto from = ReceiveGroupRecord(image, source).View().Bytes();
    std::copy(from.begin(), from.end(), to.Bytes().begin());
    std::copy(ownName.begin(), ownName.end(), name.begin());
    return Outcome::Done({SectionId::ReceiveGroups});
}

}  // namespace vorn
