#pragma once

#include <string_view>

#include "core/NumericField.h"

namespace vorn {

class LanguageTable;

// How one numeric field of the settings editors behaves: range, step, wrapping, typing limit,
// display, and an optional special value shown as a language text. Values are what the editor
// shows (seconds, milliseconds, tenths); the record accessors scale them for the image.
struct NumberFieldSetup {
    int minimum;
    int maximum;
    int step;
    int characterLimit;
    NumberDisplay display = NumberDisplay::Integer;
    std::string_view specialKey = {};  // empty: no special value
    int specialValue = 0;
    bool wrap = true;
};

namespace number_fields {

// Option features (seconds; VOX hold time in tenths of a second).
inline constexpr NumberFieldSetup kTot{5, 600, 5, 4, NumberDisplay::Integer, "IDS_OFF"};
inline constexpr NumberFieldSetup kTotPreAlert{1, 10, 1, 4, NumberDisplay::Integer, "IDS_OFF"};
inline constexpr NumberFieldSetup kTotRekey{1, 15, 1, 4, NumberDisplay::Integer, "IDS_OFF"};
inline constexpr NumberFieldSetup kTotReset{1, 15, 1, 4, NumberDisplay::Integer, "IDS_OFF"};
inline constexpr NumberFieldSetup kVoxSensitivity{1, 10, 1, 2};
inline constexpr NumberFieldSetup kVoxHoldTime{1, 255, 1, 3, NumberDisplay::Tenths};
// Programmable keys (milliseconds).
inline constexpr NumberFieldSetup kLongPressTime{100, 6300, 100, 4};
// 5-tone system (frequencies in tenths of a hertz, times in milliseconds).
inline constexpr NumberFieldSetup kToneFrequency{2885, 31068, 1, 5, NumberDisplay::Tenths};
inline constexpr NumberFieldSetup kToneDuration{10, 6000, 10, 4};
inline constexpr NumberFieldSetup kPreCarrierTime{0, 2550, 10, 4};
// DTMF system (milliseconds; the D code 1..16 with 0 for none).
inline constexpr NumberFieldSetup kFirstDigitTime{0, 2550, 10, 4};
inline constexpr NumberFieldSetup kFirstDigitDelay{0, 2550, 10, 4};
inline constexpr NumberFieldSetup kDigitInterval{30, 1000, 10, 4};
inline constexpr NumberFieldSetup kDigitDuration{30, 2550, 10, 4};
inline constexpr NumberFieldSetup kDCode{1, 16, 1, 4, NumberDisplay::Integer, "IDS_DCODE"};

}  // namespace number_fields

// Sets the field up for `setup` (the special text looked up in `texts`) and shows `value`.
void ShowNumberField(NumericField& field, const NumberFieldSetup& setup, const LanguageTable& texts,
                     int value);

}  // namespace vorn
