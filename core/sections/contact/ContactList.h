#pragma once

#include <string_view>

#include "core/CodeplugImage.h"
#include "core/Outcome.h"

namespace vorn {

class CPcSoftwareDoc;

// The contact list operations of the contact editor. Rows are contact numbers 1..count. Every
// operation first gathers the contacts (RefreshContacts), so it works on a contiguous list.
// A refusal carries the message key to show with the "IDS_PROMPT" caption; an ignored outcome
// shows nothing (the cell shows the stored value again).

inline constexpr const char* kCallIdOverflowKey = "IDS_CALLID_OVERFLOW";

// The contacts in use moved to positions 1..k in their order, ContactIndex renumbered, slots
// k + 1..200 freed; channels and receive group lists that referred to a moved contact follow it
// (and references to free slots become none). Returns k.
int RefreshContacts(CPcSoftwareDoc& document);
// The number of slots in use, without changing anything.
int CountContacts(const CodeplugImage& image);

// Empty text: ignored. A name another contact carries: "IDS_EXIST_NAME".
Outcome CommitContactName(CPcSoftwareDoc& document, int row, std::string_view text);

// Stores the typed ID (shorter texts padded). Refused, with the old ID kept: an ID reading
// d000000 (ignored), an ID another contact has ("IDS_EXIST_CALLID"). A contact that moves
// across the group call start ID (between private and group call) leaves every receive group
// list. An empty text stores seven zero digits and ends the commit.
Outcome CommitCallId(CPcSoftwareDoc& document, int row, std::string_view text);

// A new contact after the last: "Contact %d" with the smallest free number, and the first free
// ID above the group call start ID (d000000 skipped to d000001). Refused when the list is full
// (ignored), with start ID 9999999 already in use ("IDS_EXIST_STARTID"), or when no free ID
// fits seven digits (kCallIdOverflowKey). The new contact is the last row.
Outcome AddContact(CPcSoftwareDoc& document);

// As AddContact, but the new contact takes row `row` and the contacts from there move one place
// down; channel and group member references follow them.
Outcome InsertContact(CPcSoftwareDoc& document, int row);

// Removes contact `row`; the contacts after it move up, references to it become none and
// references to later contacts follow them. The last contact cannot be deleted.
Outcome DeleteContact(CPcSoftwareDoc& document, int row);

}  // namespace vorn
