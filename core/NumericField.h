#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace vorn {

// How a numeric field shows its value: as a whole number, or as tenths ("2.3" for 23).
enum class NumberDisplay { Integer, Tenths };

// The behaviour of a bounded number field with up and down arrows, without any window: what may
// be typed, how the typed text becomes a value on commit or on an arrow step (brought onto the
// step grid and into the range, wrapping or stopping at the ends), and which text shows the
// result. An optional special value is shown as a text of its own (such as "Off" for 0).
class NumericField {
public:
    // Range, step and wrapping, in tenths for a tenths field. A step below 1 counts as 1.
    void SetUp(int minimum, int maximum, int characterLimit, int step, bool wrap);
    void SetSpecial(int value, std::string text);

    // Shows the value (the special text when specialActive is set and the value is the special
    // value) and remembers whether the field has a special value.
    void ShowValue(int value, bool specialActive);
    void ShowTenths(int value, bool specialActive);

    // A free decimal entry without arrows (the channel frequencies): at most 10 characters, one
    // decimal point allowed.
    void DecimalEntry();

    const std::string& Text() const { return text_; }
    // The text as the user left it; it is read on the next commit or arrow step.
    void SetText(std::string text) { text_ = std::move(text); }

    // The typing filter: backspace and digits always; a decimal point only in a tenths field whose
    // text holds no point yet; nothing else.
    bool AcceptsCharacter(char32_t c, std::string_view currentText) const;
    bool AcceptsCharacter(char32_t c) const { return AcceptsCharacter(c, text_); }

    // A typed or pasted text cut to the character limit (counted in UTF-16 code units, as the
    // radio's texts are); a limit of 0 means no limit.
    std::string FitToLimit(std::string_view text) const;

    // Reads the text into a value in range, shows it and returns it.
    int Commit();
    // One arrow step from the text (+1 up, -1 down, 0 commits), shown and returned.
    int Step(int direction);

    int Minimum() const { return minimum_; }
    int Maximum() const { return maximum_; }
    int StepSize() const { return step_; }
    bool Wraps() const { return wrap_; }
    int CharacterLimit() const { return characterLimit_; }
    NumberDisplay Display() const { return display_; }
    bool HasArrows() const { return hasArrows_; }
    int SpecialValue() const { return specialValue_; }
    const std::string& SpecialText() const { return specialText_; }
    bool SpecialActive() const { return specialActive_; }

private:
    // The text as a number, in tenths (with half a step added) for a tenths field.
    double ReadText() const;
    bool ShowsSpecialText() const { return specialActive_ && text_ == specialText_; }
    // A computed value held inside the range, so that no value outside it ever reaches a record.
    int IntoRange(double value) const;
    int StepUp();
    int StepDown();
    int Show(int value);

    int minimum_ = 0;
    int maximum_ = 0;
    int step_ = 1;
    bool wrap_ = false;
    int characterLimit_ = 0;
    NumberDisplay display_ = NumberDisplay::Integer;
    bool hasArrows_ = true;
    int specialValue_ = 0;
    std::string specialText_;
    bool specialActive_ = false;
    std::string text_;
};

}  // namespace vorn
