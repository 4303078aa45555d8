#pragma once

#include "core/Outcome.h"

namespace vorn {

// The outcome of a list editor's Add, Insert or Delete and the row (1-based) to select after it;
// row 0 when the operation was refused.
struct RowOutcome {
    Outcome outcome;
    int row = 0;

    static RowOutcome Done(int row, SectionSet changed) { return {Outcome::Done(changed), row}; }
    static RowOutcome Refused(std::string key) { return {Outcome::Refused(std::move(key)), 0}; }
    explicit operator bool() const { return outcome.done; }
};

}  // namespace vorn
