#pragma once

#include <functional>

#include "core/Outcome.h"

namespace vorn {

// One field of the image as a form control edits it: the section it lies in, its current value in
// the form the control shows it, and how a committed value is stored. A field without a writer is
// read-only: it is shown and never written. A writer may refuse a value with a message key.
template <class Value>
struct BoundField {
    using Reader = std::function<Value()>;
    using Writer = std::function<Outcome(const Value&)>;

    SectionId section;
    Reader read;
    Writer write;

    bool ReadOnly() const { return !write; }
};

// Stores a value the user committed in a control. A read-only field is never written and a value
// equal to the current one writes nothing (both are ignored), so untouched bytes keep whatever
// they hold. When something was written, the field's section is reported as changed, so that
// every form showing it (the one that made the change included) shows the stored result.
template <class Value>
Outcome CommitField(const BoundField<Value>& field, const Value& value) {
    if (field.ReadOnly() || field.read() == value) return Outcome::Ignored();
    Outcome outcome = field.write(value);
    if (outcome.done) outcome.changed.Add(field.section);
    return outcome;
}

// A writer from a setter that cannot refuse.
template <class Value, class Setter>
typename BoundField<Value>::Writer Writes(Setter set) {
    return [set](const Value& value) {
        set(value);
        return Outcome::Done();
    };
}

}  // namespace vorn
