#pragma once

#include <string>
#include <vector>

#include "core/LanguageTable.h"
#include "core/form/BoundField.h"
#include "core/record/Choice.h"

namespace vorn {

// A choice list control over the stored value of a field.

// The list's texts in position order: each position shows the entry of its language key in the
// list section (read as every choice list is: keys "0", "1", ... up to the first missing one); the
// list ends at its last position or at the first position whose text is missing.
std::vector<std::string> ChoiceTexts(const Choice& choice, const LanguageTable& texts);

// The position the stored value shows (Choice::kNoPosition: none).
int ShownPosition(const BoundField<int>& storedValue, const Choice& choice);

// The user chose a list position: its stored value is written unless it is stored already.
Outcome CommitChoice(const BoundField<int>& storedValue, const Choice& choice, int position);

}  // namespace vorn
