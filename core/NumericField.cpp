/*
 * Implements the windowless number field. SetUp and SetSpecial fix the range, step, wrapping and
 * optional special value, ShowValue or ShowTenths choose how numbers are written, and SetText
 * stores what the user typed. Commit and Step read that text, bring the number onto the step grid
 * and into the range, and pass it to Show. Show rewrites the text and returns the value. Every
 * value-changing path ends in Show, so the text always matches the number returned.
 */
#include "core/NumericField.h"

#include "core/encoding/DecimalText.h"
#include "core/encoding/TextLimit.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace vorn {
namespace {

constexpr int kDecimalEntryLimit = 10;
constexpr char32_t kBackspace = 0x08;

// The sign is written in front, so -5 gives "-0.5" rather than "0.5". The magnitude is taken as
// long long so that the most negative int does not overflow.
std::string FormatTenths(int value) {
    const long long magnitude = std::llabs(static_cast<long long>(value));
    return (value < 0 ? "-" : "") + std::to_string(magnitude / 10) + "." +
           std::to_string(magnitude % 10);
}

}  // namespace

void NumericField::SetUp(int minimum, int maximum, int characterLimit, int step, bool wrap) {
    minimum_ = minimum;
    maximum_ = maximum;
    characterLimit_ = characterLimit;
    step_ = step < 1 ? 1 : step;
    wrap_ = wrap;
}

void NumericField::SetSpecial(int value, std::string text) {
    specialValue_ = value;
    specialText_ = std::move(text);
}

void NumericField::ShowValue(int value, bool specialActive) {
    specialActive_ = specialActive;
    display_ = NumberDisplay::Integer;
    Show(value);
}

void NumericField::ShowTenths(int value, bool specialActive) {
    specialActive_ = specialActive;
    display_ = NumberDisplay::Tenths;
    Show(value);
}

void NumericField::DecimalEntry() {
    characterLimit_ = kDecimalEntryLimit;
    display_ = NumberDisplay::Tenths;
    hasArrows_ = false;
}

bool NumericField::AcceptsCharacter(char32_t c, std::string_view currentText) const {
    if (c == kBackspace || (c >= U'0' && c <= U'9')) return true;
    if (c == U'.') {
        return display_ == NumberDisplay::Tenths && currentText.find('.') == std::string_view::npos;
    }
    return false;
}

std::string NumericField::FitToLimit(std::string_view text) const {
    if (characterLimit_ <= 0) return std::string(text);
    return CutToCodeUnits(text, static_cast<std::size_t>(characterLimit_));
}

// In a tenths field "2.3" becomes 23, plus half a step. With step 5 that is 25.5, which the grid
// in Commit cuts to 25, while "2.2" gives 24.5 and is cut to 20. A typed value thus goes to the
// nearest step rather than the one below.
double NumericField::ReadText() const {
    const double x = ReadLeadingDecimal(text_);
    return display_ == NumberDisplay::Tenths ? x * 10.0 + step_ / 2.0 : x;
}

int NumericField::IntoRange(double value) const {
    if (value < minimum_) return minimum_;
    if (value > maximum_) return maximum_;
    // The cast cuts toward zero, so 7.9 gives 7.
    return static_cast<int>(value);
}

int NumericField::Commit() {
    // With a special value active, an empty text also commits to it.
    if (specialActive_ && (text_ == specialText_ || text_.empty())) return Show(specialValue_);
    const double x = ReadText();
    // Example: in an integer field with step 5 and range 0..22, "23" compares as 23 and shows 22,
    // while "21" is cut to 20 on the grid.
    const double v = std::trunc(x / step_) * step_;
    // A whole-number field clamps by what was typed, a tenths field by the value on the grid.
    const double compared = display_ == NumberDisplay::Integer ? x : v;
    if (compared < minimum_) return Show(minimum_);
    if (compared > maximum_) return Show(maximum_);
    return Show(IntoRange(v));
}

int NumericField::Step(int direction) {
    if (direction > 0) return StepUp();
    if (direction < 0) return StepDown();
    return Commit();
}

int NumericField::StepUp() {
    if (wrap_ && ShowsSpecialText()) return Show(minimum_);
    const double x = ReadText();
    const double v = std::trunc((x + step_) / step_) * step_;
    const double compared = display_ == NumberDisplay::Integer ? x + step_ : v;
    if (compared <= maximum_) return Show(IntoRange(v));
    if (!wrap_) return Show(maximum_);
    // Past the top, a wrapping field goes to the special value when one is active, else to the
    // minimum. StepDown mirrors this with the maximum.
    return Show(specialActive_ ? specialValue_ : minimum_);
}

int NumericField::StepDown() {
    if (wrap_ && ShowsSpecialText()) return Show(maximum_);
    const double x = ReadText();
    const double v = std::trunc((x - step_) / step_) * step_;
    const double compared = display_ == NumberDisplay::Integer ? x - step_ : v;
    if (compared >= minimum_) return Show(IntoRange(v));
    if (!wrap_) return Show(minimum_);
    return Show(specialActive_ ? specialValue_ : maximum_);
}

int NumericField::Show(int value) {
    if (specialActive_ && value == specialValue_) {
        text_ = specialText_;
    } else if (display_ == NumberDisplay::Tenths) {
        text_ = FormatTenths(value);
    } else {
        text_ = std::to_string(value);
    }
    return value;
}

}  // namespace vorn
