/*
 * Builds the key function choice list from the language table, one text per list position.
 */
#include "core/sections/settings/KeyFunctionChoices.h"

#include "core/LanguageTable.h"

namespace vorn {

std::vector<std::string> KeyFunctionChoices(const LanguageTable& texts) {
    std::vector<std::string> choices;
    for (int position = 0; position < kKeyFunction.Count(); ++position) {
        std::string text = texts.Numbered(kKeyFunction.Section(), kKeyFunction.KeyAt(position));
        // An empty text ends the list, so positions after a missing entry are not offered.
        if (text.empty()) break;
        choices.push_back(std::move(text));
    }
    return choices;
}

}  // namespace vorn
