#pragma once

#include <string_view>
#include <vector>

#include "core/CodeplugImage.h"
#include "core/Outcome.h"
#include "core/list/ListOutcome.h"

namespace vorn {

class CPcSoftwareDoc;

// The receive group list operations of the group list editor and the navigator. Lists are
// numbered 1..16. A refusal carries the message key to show with the "IDS_PROMPT" caption; an
// ignored outcome shows nothing (the form shows the stored value again, or the command was not
// available).

// The highest list number whose name is not empty (the editor's list count).
int CountGroupLists(const CodeplugImage& image);
// The number of leading lists with a name: where the next list is added.
int CountLeadingGroupLists(const CodeplugImage& image);

// Contacts that may join list g: contacts 1, 2, ... up to the first without a name, whose ID is
// at or above the group call start ID, and which are not yet members of g.
std::vector<int> AvailableGroupContacts(CodeplugImage& image, int group);

// Empty text: ignored. A name another list 1..count carries: "IDS_EXIST_NAME".
Outcome RenameGroupList(CPcSoftwareDoc& document, int group, std::string_view text);

// Appends the chosen contacts (as offered by AvailableGroupContacts, in that order) as members.
// Refused with "IDS_PROMPT_GROUPLISTMEMBER" when the list would hold more than 16.
Outcome AddGroupMembers(CPcSoftwareDoc& document, int group, const std::vector<int>& contacts);

// Removes the members at the given positions (1-based) and packs the rest from member 1. When no
// member is left, every channel that listened to the list gets none.
Outcome RemoveGroupMembers(CPcSoftwareDoc& document, int group, const std::vector<int>& positions);

// A new empty list after the leading named lists, "Group %d" with the smallest free number.
// The list to show next is the new one. Ignored when all 16 lists exist.
ListOutcome<int> AddGroupList(CPcSoftwareDoc& document);

// Removes list g: the lists after it move down, list 16 becomes zeros, and the channels' group
// list references follow (none for g). Ignored for the only list.
Outcome DeleteGroupList(CPcSoftwareDoc& document, int group);

// Copies the whole record of list `source` over list `target`, keeping the target's own name.
// Ignored for the same list or a list that does not exist.
Outcome PasteGroupList(CPcSoftwareDoc& document, int source, int target);

// Whether Paste of list `source` onto list `target` is offered.
bool CanPasteGroupList(const CodeplugImage& image, int source, int target);

}  // namespace vorn
