#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/CodeplugImage.h"

namespace vorn {

// The digital emergency ID is chosen by contact name among the group call contacts: the contacts
// whose ID is at least the group call start ID of the digital basic settings.
struct EmergencyIdChoices {
    std::vector<std::string> entries;
    int selection = -1;
};

// Builds the list and selects the contact that carries the stored ID. When the stored ID is no
// contact's, the first group call contact's ID is stored; when there is no group call contact,
// the only entry is the group call start ID itself, which is stored. Free contact slots are not
// offered.
EmergencyIdChoices BuildEmergencyIdList(CodeplugImage& image);

// Stores the ID of the first contact with that name. The list's stand-in entry (the group call
// start ID, when no contact qualifies) stores that ID; any other text stores 0000000.
void ChooseEmergencyId(CodeplugImage& image, std::string_view name);

}  // namespace vorn
