#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/CodeplugImage.h"
#include "core/record/RecordView.h"
#include "core/sections/contact/ReceiveGroupLayout.h"

namespace vorn {

// Receive group list g (1..16) in the working image.
class ReceiveGroupRecord {
public:
    ReceiveGroupRecord(CodeplugImage& image, int group)
        : view_(image, ReceiveGroupLayout::Address(group)), group_(group) {}

    int Group() const { return group_; }
    const RecordView<ReceiveGroupLayout>& View() const { return view_; }

    std::string Name() const { return view_.Get<ReceiveGroupLayout::GroupName>(); }
    void SetName(std::string_view name) const { view_.Set<ReceiveGroupLayout::GroupName>(name); }
    bool Exists() const { return !Name().empty(); }

    // 0..16; a damaged count reads as 0.
    int MemberCount() const;
    // The contact numbers of members 1..MemberCount, ending early at the first byte that is not a
    // contact number (0 ends the list).
    std::vector<int> Members() const;
    // Members packed from member 1, the rest of the 16 bytes 0, the count set; at most 16 are
    // written.
    void SetMembers(const std::vector<int>& members) const;
    // Appends members after the current ones: only their bytes and the count are written.
    void AppendMembers(const std::vector<int>& added) const;
    // What is left of the current members, packed from member 1: the bytes they no longer use
    // become 0, the bytes past the old members keep their values.
    void KeepMembers(const std::vector<int>& kept) const;
    // Member `index` (0..15) alone.
    void SetMember(int index, int contact) const;

private:
    RecordView<ReceiveGroupLayout> view_;
    int group_;
};

}  // namespace vorn
