#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/encoding/Tone.h"
#include "core/form/BoundField.h"

namespace vorn {

// Bound fields over one field F of a record. `view` makes the record view each time the field is
// read or written, so that a form showing a numbered record always reaches the current one.

// A number, shown as stored times `scale` and stored as the shown value divided by it (seconds
// stored as seconds / 5 have scale 5). Also the stored value of a choice list.
template <class F, class MakeView>
BoundField<int> NumberOf(SectionId section, MakeView view, int scale = 1) {
    return {section, [view, scale] { return static_cast<int>(view().template Get<F>()) * scale; },
            Writes<int>([view, scale](int value) {
                view().template Set<F>(static_cast<std::uint32_t>(value / scale));
            })};
}

// A flag; an inverted flag (0 = on) reads as on when its bit is 0.
template <class F, class MakeView>
BoundField<bool> FlagOf(SectionId section, MakeView view) {
    return {section, [view] { return view().template Get<F>() != 0; },
            Writes<bool>([view](bool on) { view().template Set<F>(on ? 1u : 0u); })};
}

// A text through the field's codec: names and texts, frequencies, digital IDs.
template <class F, class MakeView>
BoundField<std::string> TextOf(SectionId section, MakeView view) {
    return {section, [view] { return std::string(view().template Get<F>()); },
            Writes<std::string>([view](const std::string& text) { view().template Set<F>(text); })};
}

// A tone field with its two coefficients; no tone reads as an empty text, and an empty text
// stores no tone.
template <class F, class CoefficientA, class CoefficientB, class MakeView>
BoundField<std::string> ToneOf(SectionId section, MakeView view) {
    return {section, [view] { return FormatTone(view().template BytesOf<F>(), ""); },
            Writes<std::string>([view](const std::string& text) {
                const auto record = view();
                EncodeTone(text, record.template BytesOf<F>(),
                           record.template BytesOf<CoefficientA>(),
                           record.template BytesOf<CoefficientB>());
            })};
}

}  // namespace vorn
