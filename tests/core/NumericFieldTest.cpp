/*
 * Tests NumericField, the model behind a numeric text field. SetUp gives the range, character
 * limit, step and wrap, and SetSpecial adds a value shown as text. ShowValue or ShowTenths sets
 * the display and chooses integer or tenths reading. Each test sets raw text, applies Commit or
 * Step, and checks both the returned value and the text the field shows afterwards. Parameterised
 * suites drive one fixture through typed, arrow and pasted inputs. The other tests cover wrap,
 * tenths, the character filter and decimal entry.
 */
#include "core/NumericField.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace vorn {
namespace {

// What the user does to the field before the editor asks for the value.
enum class Action { Commit, Up, Down };

struct Interaction {
    const char* text;  // the field's text before the action
    Action action;
    int value;
    const char* shown;
};

void PrintTo(const Interaction& c, std::ostream* os) {
    const char* names[] = {"commit", "up", "down"};
    *os << '"' << c.text << "\" " << names[static_cast<int>(c.action)];
}

// Sets the text before acting, so every case starts from the text it names, whatever the fixture
// displayed before.
int Apply(NumericField& field, const Interaction& step) {
    field.SetText(step.text);
    switch (step.action) {
        case Action::Up:
            return field.Step(+1);
        case Action::Down:
            return field.Step(-1);
        case Action::Commit:
            break;
    }
    return field.Commit();
}

// TOT: 5..600 s in steps of 5, wrapping through "Off" (0).
class TimeoutField : public ::testing::TestWithParam<Interaction> {
protected:
    TimeoutField() {
        // Range 5..600, at most 4 typed characters, step 5, wrapping on.
        field_.SetUp(5, 600, 4, 5, true);
        field_.SetSpecial(0, "Off");
        // Shows 60 with the special text allowed; each case then replaces the text before acting.
        field_.ShowValue(60, true);
    }
    NumericField field_;
};

TEST_P(TimeoutField, BringsValueOntoStepAndRange) {
    EXPECT_EQ(Apply(field_, GetParam()), GetParam().value);
    EXPECT_EQ(field_.Text(), GetParam().shown);
}

// Commit puts the value on the step grid and inside the range: "62" gives 60, "1000" gives 600 and
// "3" gives 5; an empty field or "Off" reads as the special 0, but a typed "0" is raised to 5, and
// 20 digits that cannot fit an int still end at 600.
INSTANTIATE_TEST_SUITE_P(
    Typing, TimeoutField,
    ::testing::Values(Interaction{"62", Action::Commit, 60, "60"},
                      Interaction{"1000", Action::Commit, 600, "600"},
                      Interaction{"3", Action::Commit, 5, "5"},
                      Interaction{"", Action::Commit, 0, "Off"},
                      Interaction{"Off", Action::Commit, 0, "Off"},
                      Interaction{"0", Action::Commit, 5, "5"},  // a typed 0 is below the range
                      Interaction{"99999999999999999999", Action::Commit, 600, "600"}));

// Arrows wrap through the special value: up from 600 gives Off and up from Off gives 5, and down
// mirrors this; from the off-grid "62", one step lands on the next multiple of 5 in that
// direction, 65 or 55.
INSTANTIATE_TEST_SUITE_P(Arrows, TimeoutField,
                         ::testing::Values(Interaction{"Off", Action::Up, 5, "5"},
                                           Interaction{"600", Action::Up, 0, "Off"},
                                           Interaction{"5", Action::Down, 0, "Off"},
                                           Interaction{"Off", Action::Down, 600, "600"},
                                           Interaction{"62", Action::Up, 65, "65"},
                                           Interaction{"62", Action::Down, 55, "55"}));

// Texts the keyboard filter lets through by paste; whatever the arithmetic gives, the value stays
// inside the range.
INSTANTIATE_TEST_SUITE_P(PastedText, TimeoutField,
                         ::testing::Values(Interaction{"-100", Action::Up, 5, "5"},
                                           Interaction{"-100", Action::Commit, 5, "5"},
                                           Interaction{"99999999999999999999", Action::Down, 600,
                                                       "600"},
                                           Interaction{"abc", Action::Up, 5, "5"}));

TEST(NumericField, WrapsWithoutSpecialValue) {
    NumericField field;
    field.SetUp(1, 10, 2, 1, true);
    field.ShowValue(10, false);
    // With no special value, the wrap goes straight from 10 to 1 and back again.
    EXPECT_EQ(field.Step(+1), 1);
    EXPECT_EQ(field.Text(), "1");
    EXPECT_EQ(field.Step(-1), 10);
    EXPECT_EQ(field.Text(), "10");
}

TEST(NumericField, StopsAtTheEndsWithoutWrap) {
    NumericField field;
    field.SetUp(1, 10, 2, 1, false);
    field.SetSpecial(0, "Off");
    field.ShowValue(10, true);
    // With wrap off, stepping past either end leaves the value at that end.
    EXPECT_EQ(field.Step(+1), 10);
    field.ShowValue(1, true);
    EXPECT_EQ(field.Step(-1), 1);
    // Without wrap the special text reads as a number like any other text.
    field.ShowValue(0, true);
    EXPECT_EQ(field.Text(), "Off");
    EXPECT_EQ(field.Step(+1), 1);
}

TEST(NumericField, ArrowFromAnEmptyFieldLandsInsideTheRange) {
    NumericField field;  // DTMF digit interval: 30..1000 ms, step 10
    field.SetUp(30, 1000, 4, 10, true);
    field.ShowValue(30, false);
    field.SetText("");
    // With no special value, the empty text does not leave the result below 30; the up arrow lands
    // on the minimum.
    EXPECT_EQ(field.Step(+1), 30);
}

struct TenthsCase {
    int minimum;
    int maximum;
    int step;
    const char* typed;
    int value;
    const char* shown;
};

void PrintTo(const TenthsCase& c, std::ostream* os) {
    *os << c.minimum << ".." << c.maximum << " step " << c.step << " \"" << c.typed << '"';
}

class TenthsField : public ::testing::TestWithParam<TenthsCase> {};

// Tenths mode reads the text as tenths, so "2.34" becomes 23 and shows as "2.3"; the value is then
// clamped and put on the step, as in integer mode.
TEST_P(TenthsField, ReadsTenthsWithHalfAStep) {
    const auto& c = GetParam();
    NumericField field;
    field.SetUp(c.minimum, c.maximum, 3, c.step, true);
    field.ShowTenths(c.minimum, false);
    field.SetText(c.typed);
    EXPECT_EQ(field.Commit(), c.value);
    EXPECT_EQ(field.Text(), c.shown);
}

// "30" is 300 tenths and is clamped to 255, shown as "25.5"; with step 5, "0.3" (3) rises to the
// minimum 5, "7" (70) falls to 50, and "1.24" (12) ends on 10.
INSTANTIATE_TEST_SUITE_P(Commits, TenthsField,
                         ::testing::Values(TenthsCase{1, 255, 1, "2.34", 23, "2.3"},
                                           TenthsCase{1, 255, 1, "30", 255, "25.5"},
                                           TenthsCase{1, 255, 1, "0", 1, "0.1"},
                                           TenthsCase{5, 50, 5, "0.3", 5, "0.5"},
                                           TenthsCase{5, 50, 5, "7", 50, "5.0"},
                                           TenthsCase{5, 50, 5, "1.24", 10, "1.0"}));

TEST(NumericField, TenthsArrowsWrapAtTheEnds) {
    NumericField field;  // scan back time: 0.5..5.0 s
    field.SetUp(5, 50, 2, 1, true);
    field.ShowTenths(50, false);
    EXPECT_EQ(field.Text(), "5.0");
    // From 5.0 (50), the up arrow wraps to 0.5 (5); stepping down wraps back to 50 and then moves
    // one tenth to 49.
    EXPECT_EQ(field.Step(+1), 5);
    EXPECT_EQ(field.Text(), "0.5");
    EXPECT_EQ(field.Step(-1), 50);
    EXPECT_EQ(field.Step(-1), 49);
    EXPECT_EQ(field.Text(), "4.9");
}

struct CharacterCase {
    char32_t c;
    const char* currentText;
    bool integerMode;
    bool tenthsMode;
};

void PrintTo(const CharacterCase& c, std::ostream* os) {
    *os << "U+" << std::hex << static_cast<unsigned>(c.c) << " after \"" << c.currentText << '"';
}

class TypingFilter : public ::testing::TestWithParam<CharacterCase> {};

TEST_P(TypingFilter, AcceptsDigitsAndOnePointInTenths) {
    const auto& c = GetParam();
    NumericField field;
    field.SetUp(0, 100, 4, 1, false);
    field.ShowValue(0, false);
    // The same character is checked in both modes: a point passes only in tenths mode and only
    // while the current text has none, backspace passes in both, and the listed letter, minus sign
    // and CJK character are refused in both.
    EXPECT_EQ(field.AcceptsCharacter(c.c, c.currentText), c.integerMode);
    field.ShowTenths(0, false);
    EXPECT_EQ(field.AcceptsCharacter(c.c, c.currentText), c.tenthsMode);
}

INSTANTIATE_TEST_SUITE_P(Characters, TypingFilter,
                         ::testing::Values(CharacterCase{U'7', "1", true, true},
                                           CharacterCase{U'\b', "1.5", true, true},
                                           CharacterCase{U'.', "12", false, true},
                                           CharacterCase{U'.', "1.2", false, false},
                                           CharacterCase{U'a', "", false, false},
                                           CharacterCase{U'-', "", false, false},
                                           CharacterCase{U'\u4E00', "", false, false}));

TEST(NumericField, DecimalEntryTakesTenCharactersWithAPointAndHasNoArrows) {
    NumericField field;
    field.DecimalEntry();
    EXPECT_EQ(field.CharacterLimit(), 10);
    EXPECT_FALSE(field.HasArrows());
    EXPECT_TRUE(field.AcceptsCharacter(U'.', "438"));
    // The ten-character limit cuts "438.0062500001" to its first ten characters, "438.006250".
    EXPECT_EQ(field.FitToLimit("438.0062500001"), "438.006250");
}

TEST(NumericField, SetUpLimitsTypedText) {
    NumericField field;
    field.SetUp(5, 600, 4, 5, true);
    // The limit of 4 from SetUp cuts "12345" to "1234" and leaves shorter text as it is.
    EXPECT_EQ(field.FitToLimit("12345"), "1234");
    EXPECT_EQ(field.FitToLimit("12"), "12");
}

TEST(NumericField, ShowsSpecialTextOnlyWhenActive) {
    NumericField field;
    field.SetUp(1, 255, 4, 1, true);
    field.SetSpecial(0, "Continuous");
    field.ShowValue(0, true);
    EXPECT_EQ(field.Text(), "Continuous");
    field.ShowValue(0, false);
    EXPECT_EQ(field.Text(), "0");
    // Without a special value an empty field reads as 0 and is held in range.
    field.SetText("");
    EXPECT_EQ(field.Commit(), 1);
}

}  // namespace
}  // namespace vorn
