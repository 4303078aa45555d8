#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/CodeplugImage.h"

namespace vorn {

// A channel's choice of a record of another section (receive group list, scan list, encryption
// key, contact): entry 0 is "none", then the names of records 1, 2, ... up to the first empty
// name. Entry i stands for record i, so two records of the same name stay apart and the shown
// entry is always the referenced record itself.
struct ReferenceChoices {
    std::vector<std::string> entries;
    int selected = 0;  // the referenced record, or 0 (none) when it is not listed

    // The record an entry stands for; 0 (none) for entry 0 or a position outside the list.
    int NumberOf(int entry) const {
        return entry >= 1 && entry < static_cast<int>(entries.size()) ? entry : 0;
    }
};

// names: the names of records 1..count in order (empty for an unused record).
ReferenceChoices MakeReferenceChoices(const std::vector<std::string>& names, int referenced,
                                      std::string_view noneText);

}  // namespace vorn
