/*
 * Tests the form helpers that write an edited value through a BoundField. CommitField writes only
 * when the value changed and the field is writable, and it reports the field's section on success.
 * The choice helpers map list positions to stored values and back. ChoiceTexts reads a language
 * file, and ProgrammingTimeDigits checks a date and time.
 */
#include <gtest/gtest.h>

#include "core/RadioInfoFields.h"
#include "core/form/BoundField.h"
#include "core/form/ChoiceField.h"
#include "tests/support/SettingsFolder.h"

namespace vorn {
namespace {

// A field over one int, counting its writes.
struct Probe {
    int stored = 7;
    int writes = 0;
    // A read-only field gets no write function. Each call to the write function counts, even one
    // that refuses.
    BoundField<int> Field(bool writable = true) {
        BoundField<int> field{SectionId::OptionFeatures, [this] { return stored; }, {}};
        if (writable) {
            field.write = [this](const int& value) {
                ++writes;
                // A negative value is refused and stored is left as it was.
                if (value < 0) return Outcome::Refused("IDS_NEGATIVE");
                stored = value;
                return Outcome::Done();
            };
        }
        return field;
    }
};

TEST(CommitField, WritesOnlyAChangedValueAndReportsItsSection) {
    Probe probe;
    // The value equals stored, so CommitField does not call write and reports Ignored with no
    // section.
    const auto same = CommitField(probe.Field(), 7);
    EXPECT_TRUE(same.IsIgnored());
    EXPECT_TRUE(same.changed.Empty());
    EXPECT_EQ(probe.writes, 0);

    const auto changed = CommitField(probe.Field(), 9);
    EXPECT_EQ(probe.stored, 9);
    EXPECT_TRUE(changed.changed.Has(SectionId::OptionFeatures));
}

TEST(CommitField, NeverWritesAReadOnlyField) {
    Probe probe;
    const auto outcome = CommitField(probe.Field(false), 9);
    EXPECT_TRUE(outcome.IsIgnored());
    EXPECT_TRUE(outcome.changed.Empty());
    EXPECT_EQ(probe.stored, 7);
}

TEST(CommitField, ARefusalChangesNothing) {
    Probe probe;
    const auto outcome = CommitField(probe.Field(), -1);
    EXPECT_FALSE(outcome.done);
    EXPECT_EQ(outcome.messageKey, "IDS_NEGATIVE");
    EXPECT_TRUE(outcome.changed.Empty());
    EXPECT_EQ(probe.stored, 7);
}

TEST(CommitChoice, StoresTheValueOfTheChosenPosition) {
    Probe probe;
    // Run(4, 7) maps positions 0..3 to the values 4..7, so stored 7 shows as position 3. Position
    // 1 stores 5, and position -1 writes nothing.
    constexpr Choice list = Choice("ChannelMode").Run(4, 7).Default(4);
    EXPECT_EQ(ShownPosition(probe.Field(), list), 3);
    CommitChoice(probe.Field(), list, 3);
    EXPECT_EQ(probe.writes, 0) << "the position shown is stored already";
    CommitChoice(probe.Field(), list, 1);
    EXPECT_EQ(probe.stored, 5);
    CommitChoice(probe.Field(), list, -1);
    EXPECT_EQ(probe.stored, 5) << "no position chosen";
}

TEST(ChoiceTexts, ShowEachPositionsKeyUpToTheEndOfTheList) {
    test::TempDir dir;
    // The file has keys 0, 1, 2 and 4, with 3 missing.
    const LanguageTable texts(dir.Write("test.lang", "[Mode]\n0=Zero\n1=One\n2=Two\n4=Four\n"));
    EXPECT_EQ(ChoiceTexts(Choice("Mode").Run(0, 2).Default(0), texts),
              (std::vector<std::string>{"Zero", "One", "Two"}));
    EXPECT_EQ(ChoiceTexts(Choice("Mode").Run(0, 1).Default(0), texts),
              (std::vector<std::string>{"Zero", "One"}))
        << "a list shows no more than its positions";
    // KeysFromStored looks up each stored value as a key. Stored 4 is dropped because key 3 is
    // missing before it.
    EXPECT_EQ(ChoiceTexts(Choice("Mode").Values({2, 1}).KeysFromStored().Default(1), texts),
              (std::vector<std::string>{"Two", "One"}));
    EXPECT_EQ(ChoiceTexts(Choice("Mode").Values({1, 4}).KeysFromStored().Default(1), texts),
              (std::vector<std::string>{"One"}))
        << "key 4 lies past the first missing key";
}

TEST(ProgrammingTimeDigits, AcceptsOnlyADateAndATimeOfDay) {
    const struct {
        const char* shown;
        const char* digits;
    } cases[] = {
        {"2014-01-02 03:04:05", "20140102030405"},
        {"20140102030405", "20140102030405"},
        {"2014-12-31 23:59:59", "20141231235959"},
        {"2015-01", ""},
        {"2014-01-02 03:04:05 6", ""},
        {"2014-00-02 03:04:05", ""},
        {"2014-13-02 03:04:05", ""},
        {"2014-01-00 03:04:05", ""},
        {"2014-01-32 03:04:05", ""},
        {"2014-01-02 24:04:05", ""},
        {"2014-01-02 03:60:05", ""},
        {"2014-01-02 03:04:60", ""},
        {"-- ::", ""},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(ProgrammingTimeDigits(test.shown), test.digits) << test.shown;
    }
}

}  // namespace
}  // namespace vorn
