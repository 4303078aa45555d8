#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "core/form/BoundField.h"

namespace vorn {

// A choice list as a control shows it: the language list section that holds its texts, and the
// map between list positions and stored values (-1: the stored value has no position).
struct ChoiceList {
    std::string_view section;
    std::function<int(std::uint8_t stored)> positionOf;
    std::function<std::uint8_t(int position)> storedAt;
};

// The list of a typed choice declaration (Section, PositionOf, StoredAt).
template <class Choice>
ChoiceList ListOf(const Choice& choice) {
    return {choice.Section(), [choice](std::uint8_t stored) { return choice.PositionOf(stored); },
            [choice](int position) { return choice.StoredAt(position); }};
}

// The position the field's stored value shows as.
inline int ShownPosition(const BoundField<int>& storedValue, const ChoiceList& list) {
    return list.positionOf(static_cast<std::uint8_t>(storedValue.read()));
}

// The user chose a list position: its stored value is written unless it is already stored.
inline Outcome CommitChoice(const BoundField<int>& storedValue, const ChoiceList& list,
                            int position) {
    if (position < 0) return Outcome::Done();
    return CommitField(storedValue, static_cast<int>(list.storedAt(position)));
}

}  // namespace vorn
