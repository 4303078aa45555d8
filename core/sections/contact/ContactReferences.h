#pragma once

#include <array>

#include "core/CodeplugImage.h"
#include "core/Outcome.h"
#include "core/sections/contact/ContactLayout.h"

namespace vorn {

// How the references to contacts follow a change of the contact list at position p:
//   Insert: a new contact at p; references >= p grow by 1 (one that would pass 200 becomes none).
//   Delete: contact p is gone; references to p become none, references above p shrink by 1.
//   Drop:   contact p may no longer be referred to; references to p become none, others stay.
enum class ReferenceShift { Insert, Delete, Drop };

// The channels' TxContact in every channel position 1..16 of zones 1..zoneLimit.
void ShiftContactReferences(CodeplugImage& image, int zoneLimit, ReferenceShift shift,
                            int position);

// The members of every receive group list that has members. Insert changes only the members that
// move (a member pushed past 200 leaves the list, which is packed again); delete and drop write
// every such list back packed from member 1, the rest of its 16 member bytes 0, with its count.
void ShiftGroupMembers(CodeplugImage& image, ReferenceShift shift, int position);

// Contact n became contact renumber[n] (0: it is gone); renumber[0] is unused. Renumbers both the
// channels' TxContact and the receive group members. Returns the sections it changed.
using ContactRenumbering = std::array<int, ContactLayout::kContacts + 1>;
SectionSet RenumberContactReferences(CodeplugImage& image, int zoneLimit,
                                     const ContactRenumbering& renumber);

}  // namespace vorn
