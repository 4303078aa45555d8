// The numeric fields of the settings editors, typed into or stepped, and what lands in the image.

#include "core/sections/settings/SettingsNumberFields.h"

#include <gtest/gtest.h>

#include "core/sections/settings/DtmfSystem.h"
#include "core/sections/settings/FiveToneSystem.h"
#include "core/sections/settings/OptionFeatures.h"
#include "core/sections/settings/ProgrammableKeys.h"
#include "tests/core/TestDocument.h"

namespace vorn {
namespace {

namespace nf = number_fields;

// One row of the table below. The setup is held by reference, so each row refers to one of the
// number_fields setups and never to a temporary.
struct Case {
    const char* name;
    const NumberFieldSetup& setup;
    int shown;          // the value the field shows first
    const char* typed;  // text typed over it, or nullptr
    int direction;      // 0 commit, +1 / -1 an arrow step
    int expected;
};

class SettingsNumberFieldsTest : public test::DocumentFixture {
protected:
    // Shows c.shown, types over it if the case has text, then returns what Step gives: with
    // direction 0 that is the committed value, and with ±1 the stepped one.
    int Run(const Case& c) {
        NumericField field;
        ShowNumberField(field, c.setup, app_.Texts(), c.shown);
        // A null text leaves the shown value in place, so an arrow step starts from c.shown.
        if (c.typed) field.SetText(c.typed);
        return field.Step(c.direction);
    }
};

// The time-out setup wraps through off (0) in both directions: up from 600 gives 0 and up from 0
// gives 5; down from 5 gives 0 and down from 0 gives 600. Typed values snap onto the step and are
// held in range: 7 becomes 5 and 1000 becomes 600. An emptied field commits the off value. The
// hold time is counted in tenths: typed 3 gives 30.
TEST_F(SettingsNumberFieldsTest, TypedAndSteppedValues) {
    const Case cases[] = {
        {"TOT typed 7", nf::kTot, 60, "7", 0, 5},
        {"TOT typed 1000", nf::kTot, 60, "1000", 0, 600},
        {"TOT up from 600 is off", nf::kTot, 600, nullptr, +1, 0},
        {"TOT up from off", nf::kTot, 0, nullptr, +1, 5},
        {"TOT down from 5 is off", nf::kTot, 5, nullptr, -1, 0},
        {"TOT down from off", nf::kTot, 0, nullptr, -1, 600},
        {"TOT emptied", nf::kTot, 60, "", 0, 0},
        {"hold time up from 25.5", nf::kVoxHoldTime, 255, nullptr, +1, 1},
        {"hold time typed 3", nf::kVoxHoldTime, 1, "3", 0, 30},
        {"sensitivity up from 10", nf::kVoxSensitivity, 10, nullptr, +1, 1},
        {"long press typed 150", nf::kLongPressTime, 2000, "150", 0, 100},
        {"long press up from 6300", nf::kLongPressTime, 6300, nullptr, +1, 100},
        {"tone typed 1000", nf::kToneFrequency, 27000, "1000", 0, 10000},
        {"tone typed 100", nf::kToneFrequency, 27000, "100", 0, 2885},
        {"duration typed 15", nf::kToneDuration, 100, "15", 0, 10},
        {"pre-carrier down from 0", nf::kPreCarrierTime, 0, nullptr, -1, 2550},
        {"interval typed 1005", nf::kDigitInterval, 30, "1005", 0, 1000},
        {"interval typed 25", nf::kDigitInterval, 30, "25", 0, 30},
        {"D code up from 16 is none", nf::kDCode, 16, nullptr, +1, 0},
        {"D code up from none", nf::kDCode, 0, nullptr, +1, 1},
        {"first digit up from 2550", nf::kFirstDigitTime, 2550, nullptr, +1, 0},
    };
    // The case name labels any failing row.
    for (const Case& c : cases) EXPECT_EQ(Run(c), c.expected) << c.name;
}

// A value of 0 shows the language text for TOT and D code instead of a digit. A hold time of 1
// shows as "0.1", so its unit is a tenth.
TEST_F(SettingsNumberFieldsTest, SpecialValuesShowTheirLanguageText) {
    NumericField tot;
    ShowNumberField(tot, nf::kTot, app_.Texts(), 0);
    EXPECT_EQ(tot.Text(), app_.Text("IDS_OFF"));
    NumericField dCode;
    ShowNumberField(dCode, nf::kDCode, app_.Texts(), 0);
    EXPECT_EQ(dCode.Text(), app_.Text("IDS_DCODE"));
    NumericField hold;
    ShowNumberField(hold, nf::kVoxHoldTime, app_.Texts(), 1);
    EXPECT_EQ(hold.Text(), "0.1");
}

// The Case expected value is unused here, since Run returns the committed value. Each setter
// writes a scaled byte: 5 s gives 1, 100 ms gives 1, 2550 ms gives 255 and 1000 ms gives 100.
TEST_F(SettingsNumberFieldsTest, CommittedValuesLandScaledInTheImage) {
    OptionFeatures(Image()).SetTotSeconds(Run({"", nf::kTot, 60, "7", 0, 0}));
    EXPECT_EQ(Image()[0x4661], 1);
    ProgrammableKeys(Image()).SetLongPressTimeMs(Run({"", nf::kLongPressTime, 2000, "150", 0, 0}));
    EXPECT_EQ(Image()[0x4646], 1);
    FiveToneSystem(Image()).SetPreCarrierTimeMs(Run({"", nf::kPreCarrierTime, 0, nullptr, -1, 0}));
    EXPECT_EQ(Image()[0x7233], 255);
    DtmfSystem(Image()).SetTimeMs<DtmfSystemLayout::DigitInterval>(
        Run({"", nf::kDigitInterval, 30, "1005", 0, 0}));
    EXPECT_EQ(Image()[0x7222], 100);
}

}  // namespace
}  // namespace vorn
