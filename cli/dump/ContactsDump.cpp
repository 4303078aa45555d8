#include "cli/dump/SectionDumps.h"

#include "core/sections/contact/CallType.h"
#include "core/sections/contact/ContactRecord.h"
#include "core/sections/digital/DigitalBasicSettings.h"

namespace vorn::cli {

// The slots in use, by slot number (the number channels and group lists refer to); the call type
// as its position in the "ContactsType" list (0 group, 1 private, 2 all call).
Json DumpContacts(const CPcSoftwareDoc& document) {
    CodeplugImage image = document.Image();  // records write through their views
    const auto start = GroupCallStartNumber(image);
    Json contacts = Json::array();
    for (int slot = 1; slot <= ContactLayout::kContacts; ++slot) {
        const ContactRecord contact(image, slot);
        if (!contact.InUse()) continue;
        Json json;
        json["number"] = slot;
        json["name"] = contact.Name();
        json["callId"] = contact.CallId();
        json["callType"] = static_cast<int>(CallTypeOf(contact.CallId(), start));
        contacts.push_back(std::move(json));
    }
    return contacts;
}

}  // namespace vorn::cli
