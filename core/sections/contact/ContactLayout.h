#pragma once

#include <cstddef>

#include "core/ImageMap.h"
#include "core/record/Codecs.h"
#include "core/record/Field.h"
#include "core/record/RecordArray.h"

namespace vorn {

// The 40-byte contact record of contact n (1..200). The contacts in use are contiguous from 1;
// a slot whose ContactIndex lies outside 1..200 is free. Channels refer to a contact by its
// number (ChannelLayout::TxContact) and receive group lists list contact numbers.
struct ContactLayout {
    static constexpr std::size_t kSize = 0x28;
    static constexpr int kContacts = 200;

    using ContactIndex = Field<0x00, 1>;  // the contact's own number n; 0 marks a free slot
    using CallId = ContactIdField<0x01>;  // seven digits, "*" allowed
    using ContactName = TextField<0x05>;
    // 0x21..0x27: the radio's; never written except when whole records move.

    using Fields = FieldList<ContactIndex, CallId, ContactName>;
    using Reserves = FieldList<Reserved<0x21, 7>>;

    // Contact n from 1.
    using Records = RecordArray<image_map::kContacts, kContacts, kSize>;
    static constexpr std::size_t Address(int contact) { return Records::Address(contact); }
};
VORN_CHECK_LAYOUT(ContactLayout);
static_assert(ContactLayout::Address(1) == image_map::kContacts);
static_assert(ContactLayout::Address(200) + ContactLayout::kSize == image_map::kReceiveGroups);

}  // namespace vorn
