#include "core/sections/contact/ContactReferences.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "core/sections/channel/ChannelArea.h"
#include "core/sections/contact/ReceiveGroupRecord.h"

namespace vorn {
namespace {

using TxContact = ChannelLayout::TxContact;

// The new number of contact `number` after the shift, 0 for none.
int Shifted(int number, ReferenceShift shift, int position) {
    switch (shift) {
        case ReferenceShift::Insert:
            if (number < position) return number;
            return number + 1 <= ContactLayout::kContacts ? number + 1 : 0;
        case ReferenceShift::Delete:
            if (number == position) return 0;
            return number > position ? number - 1 : number;
        case ReferenceShift::Drop:
            return number == position ? 0 : number;
    }
    return number;
}

template <class Map>
bool MapChannelContacts(CodeplugImage& image, int zoneLimit, Map&& map) {
    bool changed = false;
    ForEachChannelPosition(image, zoneLimit, [&](const ChannelRecord& channel) {
        const int reference = channel.Reference<TxContact>();
        if (reference == 0) return;  // none, whatever byte says so, stays as it is
        const int mapped = map(reference);
        if (mapped == reference) return;
        channel.SetReference<TxContact>(mapped);
        changed = true;
    });
    return changed;
}

// How a list whose members were renumbered is written back.
enum class MemberWrite {
    Changed,   // only the member bytes that changed; a member that is gone repacks the list
    Repacked,  // every list: packed from member 1, the rest of the 16 bytes 0, the count set
};

template <class Map>
bool MapGroupMembers(CodeplugImage& image, MemberWrite write, Map&& map) {
    bool changed = false;
    for (int group = 1; group <= ReceiveGroupLayout::kGroups; ++group) {
        // Every list with members: an empty list earlier on (a list just added, or one whose
        // members were all removed) must not leave the lists after it with stale numbers.
        const ReceiveGroupRecord record(image, group);
        const std::vector<int> members = record.Members();
        if (members.empty()) continue;
        std::vector<int> kept;
        for (const int member : members) {
            const int mapped = map(member);
            if (mapped != 0) kept.push_back(mapped);
        }
        const auto before = record.View().Bytes();
        const std::vector<std::uint8_t> old(before.begin(), before.end());
        if (write == MemberWrite::Repacked) {
            record.SetMembers(kept);
        } else if (kept.size() != members.size()) {
            record.KeepMembers(kept);
        } else {
            for (std::size_t i = 0; i < kept.size(); ++i) {
                if (kept[i] != members[i]) record.SetMember(static_cast<int>(i), kept[i]);
            }
        }
        const auto after = record.View().Bytes();
        changed = changed || !std::equal(after.begin(), after.end(), old.begin());
    }
    return changed;
}

// Deleting or dropping a contact rewrites every list it processes; inserting one changes only
// the members that move.
MemberWrite WriteFor(ReferenceShift shift) {
    return shift == ReferenceShift::Insert ? MemberWrite::Changed : MemberWrite::Repacked;
}

}  // namespace

void ShiftContactReferences(CodeplugImage& image, int zoneLimit, ReferenceShift shift,
                            int position) {
    MapChannelContacts(image, zoneLimit,
                       [&](int number) { return Shifted(number, shift, position); });
}

void ShiftGroupMembers(CodeplugImage& image, ReferenceShift shift, int position) {
    MapGroupMembers(image, WriteFor(shift),
                    [&](int number) { return Shifted(number, shift, position); });
}

SectionSet RenumberContactReferences(CodeplugImage& image, int zoneLimit,
                                     const ContactRenumbering& renumber) {
    const auto map = [&](int number) { return renumber[static_cast<std::size_t>(number)]; };
    SectionSet changed;
    if (MapChannelContacts(image, zoneLimit, map)) changed.Add(SectionId::Channels);
    if (MapGroupMembers(image, MemberWrite::Changed, map)) changed.Add(SectionId::ReceiveGroups);
    return changed;
}

}  // namespace vorn
