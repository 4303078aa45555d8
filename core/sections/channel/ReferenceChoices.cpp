/*
 * Builds the choice list for a channel's reference to another section: the none text, then the
 * names up to the first empty one. The referenced number is selected only when it is listed.
 */
#include "core/sections/channel/ReferenceChoices.h"

namespace vorn {

ReferenceChoices MakeReferenceChoices(const std::vector<std::string>& names, int referenced,
                                      std::string_view noneText) {
    ReferenceChoices choices;
    choices.entries.emplace_back(noneText);
    for (const auto& name : names) {
        if (name.empty()) break;
        choices.entries.push_back(name);
    }
    choices.selected = choices.NumberOf(referenced);
    return choices;
}

}  // namespace vorn
