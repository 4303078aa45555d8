#include "core/sections/contact/ContactDefaults.h"

#include "core/PcSoftwareDoc.h"
#include "core/sections/contact/ContactRecord.h"
#include "core/sections/contact/ReceiveGroupRecord.h"

namespace vorn {

void WriteContactDefaults(CPcSoftwareDoc& document) {
    const ContactRecord contact(document.Image(), 1);
    contact.SetIndex(1);
    contact.SetCallId("1000001");
    contact.SetName("Contact 1");
}

void WriteReceiveGroupDefaults(CPcSoftwareDoc& document) {
    // Only member 1 and the count are written; the other member bytes keep their erased value.
    const ReceiveGroupRecord group(document.Image(), 1);
    group.View().BytesOf<ReceiveGroupLayout::GroupMembers>()[0] = 1;
    group.View().Set<ReceiveGroupLayout::GroupMemberCount>(1);
    group.SetName("Group 1");
}

}  // namespace vorn
