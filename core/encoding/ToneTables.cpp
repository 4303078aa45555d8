/*
 * Concatenates the three constant tables into one owned list of 258 texts; the reserve makes room
 * for all of them before the inserts.
 */
#include "core/encoding/ToneTables.h"

namespace vorn {

std::vector<std::string> FillToneChoices() {
    std::vector<std::string> choices;
    choices.reserve(kToneChoiceCount);
    for (const auto& table : {std::span<const std::string_view>(kCtcssToneTexts),
                              std::span<const std::string_view>(kDcsNormalToneTexts),
                              std::span<const std::string_view>(kDcsInvertedToneTexts)}) {
        choices.insert(choices.end(), table.begin(), table.end());
    }
    return choices;
}

}  // namespace vorn
