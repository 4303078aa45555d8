#include "core/sections/settings/KeyFunctionChoices.h"

#include "core/LanguageTable.h"

namespace vorn {

std::vector<std::string> KeyFunctionChoices(const LanguageTable& texts) {
    std::vector<std::string> choices;
    for (int code = 0; code <= kHighestKeyFunction; ++code) {
        if (!IsOfferedKeyFunction(code)) continue;
        std::string text = texts.Numbered(kKeyFunctionList, code);
        if (text.empty()) break;
        choices.push_back(std::move(text));
    }
    return choices;
}

}  // namespace vorn
