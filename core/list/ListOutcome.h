#pragma once

#include <optional>
#include <string>
#include <utility>

#include "core/Outcome.h"

namespace vorn {

// The outcome of a list operation and the entry its editor shows afterwards: a row, a list
// number, a channel. There is no entry when the operation was refused or names none.
template <class Entry>
struct ListOutcome {
    Outcome outcome;
    std::optional<Entry> next;

    static ListOutcome Done(Entry shown, SectionSet changed) {
        return {Outcome::Done(changed), std::move(shown)};
    }
    static ListOutcome Refused(std::string key) { return {Outcome::Refused(std::move(key)), {}}; }
    static ListOutcome Ignored() { return {Outcome::Ignored(), {}}; }
    // An outcome that names no entry to show.
    static ListOutcome Without(Outcome outcome) { return {std::move(outcome), {}}; }
    explicit operator bool() const { return outcome.done; }
};

// A list editor's operation and the row (from 1) it selects afterwards.
using RowListOutcome = ListOutcome<int>;

}  // namespace vorn
