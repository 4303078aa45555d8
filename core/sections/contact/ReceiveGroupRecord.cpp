/*
 * Reads and writes the member bytes and member count of one receive group record through the view
 * held by ReceiveGroupRecord. Members() is the common reading: it trusts the count only up to 16
 * and stops at the first byte outside 1..200. AppendMembers and KeepMembers size their writes from
 * Members() rather than from the raw count. SetMember is the single-byte write they use, and it
 * ignores indexes outside 0..15.
 */
#include "core/sections/contact/ReceiveGroupRecord.h"

#include <algorithm>

#include "core/sections/contact/ContactLayout.h"

namespace vorn {

int ReceiveGroupRecord::MemberCount() const {
    const auto count = view_.Get<ReceiveGroupLayout::GroupMemberCount>();
    // A count above 16 would reach past the member bytes, so it is taken as an empty list.
    return count <= ReceiveGroupLayout::kMaxMembers ? static_cast<int>(count) : 0;
}

std::vector<int> ReceiveGroupRecord::Members() const {
    std::vector<int> members;
    const auto bytes = view_.BytesOf<ReceiveGroupLayout::GroupMembers>();
    const int count = MemberCount();
    for (int i = 0; i < count; ++i) {
        const int member = bytes[i];
        // A count of 5 over bytes 4, 9, 0, ... yields {4, 9}: the 0 ends the list before the count
        // does.
        if (member < 1 || member > ContactLayout::kContacts) break;
        members.push_back(member);
    }
    return members;
}

void ReceiveGroupRecord::SetMembers(const std::vector<int>& members) const {
    auto bytes = view_.BytesOf<ReceiveGroupLayout::GroupMembers>();
    const std::size_t count =
        std::min<std::size_t>(members.size(), ReceiveGroupLayout::kMaxMembers);
    std::fill(bytes.begin(), bytes.end(), 0);
    for (std::size_t i = 0; i < count; ++i) bytes[i] = static_cast<std::uint8_t>(members[i]);
    view_.Set<ReceiveGroupLayout::GroupMemberCount>(static_cast<std::uint32_t>(count));
}

void ReceiveGroupRecord::AppendMembers(const std::vector<int>& added) const {
    const int count = static_cast<int>(Members().size());
    // Members beyond 16 are dropped: 14 current plus 4 added write 2 bytes and set the count to
    // 16.
    const int total =
        std::min(count + static_cast<int>(added.size()), ReceiveGroupLayout::kMaxMembers);
    for (int index = count; index < total; ++index) SetMember(index, added[index - count]);
    view_.Set<ReceiveGroupLayout::GroupMemberCount>(static_cast<std::uint32_t>(total));
}

void ReceiveGroupRecord::KeepMembers(const std::vector<int>& kept) const {
    const int count = static_cast<int>(Members().size());
    const int left = std::min(static_cast<int>(kept.size()), ReceiveGroupLayout::kMaxMembers);
    for (int index = 0; index < left; ++index) SetMember(index, kept[index]);
    // Only the bytes the old members used are zeroed: 5 members keeping 2 write bytes 0..1 and
    // zero bytes 2..4.
    for (int index = left; index < count; ++index) SetMember(index, 0);
    view_.Set<ReceiveGroupLayout::GroupMemberCount>(static_cast<std::uint32_t>(left));
}

void ReceiveGroupRecord::SetMember(int index, int contact) const {
    if (index < 0 || index >= ReceiveGroupLayout::kMaxMembers) return;
    view_.BytesOf<ReceiveGroupLayout::GroupMembers>()[static_cast<std::size_t>(index)] =
        static_cast<std::uint8_t>(contact);
}

}  // namespace vorn
