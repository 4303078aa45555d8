/*
 * Connects a choice list control to a stored field: texts come from the language table, and
 * positions map to stored values through the Choice.
 */
#include "core/form/ChoiceField.h"

namespace vorn {

std::vector<std::string> ChoiceTexts(const Choice& choice, const LanguageTable& texts) {
    const auto entries = texts.List(choice.Section());
    std::vector<std::string> shown;
    for (int position = 0; position < choice.Count(); ++position) {
        const int key = choice.KeyAt(position);
        // A key outside the section's entries ends the list, so later positions are not shown
        // either.
        if (key < 0 || key >= static_cast<int>(entries.size())) break;
        shown.push_back(entries[static_cast<std::size_t>(key)]);
    }
    return shown;
}

int ShownPosition(const BoundField<int>& storedValue, const Choice& choice) {
    // The stored value is cut to its low 8 bits before lookup.
    return choice.PositionOf(static_cast<std::uint8_t>(storedValue.read()));
}

Outcome CommitChoice(const BoundField<int>& storedValue, const Choice& choice, int position) {
    if (!choice.Has(position)) return Outcome::Ignored();
    return CommitField(storedValue, static_cast<int>(choice.StoredAt(position)));
}

}  // namespace vorn
