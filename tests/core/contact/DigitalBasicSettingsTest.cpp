/*
 * Tests the digital basic settings record. The cases cover how the radio ID is stored and shown,
 * how the group call start ID divides call IDs into private and group calls, and the hang time and
 * wake-up preamble choice lists.
 */
#include "core/sections/digital/DigitalBasicSettings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/sections/contact/CallType.h"
#include "core/sections/digital/BasicSettingsChoices.h"
#include "tests/core/TestDocument.h"

namespace vorn {
namespace {

using DigitalBasicSettingsTest = test::DocumentFixture;
namespace choice = basic_settings_choice;

TEST_F(DigitalBasicSettingsTest, RadioIdIsStoredAsSevenDigitsAndNeverRound) {
    const DigitalBasicSettingsRecord record(Image());
    const std::vector<std::pair<std::string, std::string>> cases =
        {
            {"5000000", "5000001"},  {"1000000", "1000001"}, {"9000000", "9000001"},
            {"12", "0000012"},       {"", "0000000"},        {"0000000", "0000000"},
            {"10000000", "1000001"},  // cut to seven digits it would be round
            {"1x00000", "1000001"},   // a non-digit stores 0
        };
    // Every commit succeeds and the ID is shown as seven digits. A round ID is raised by one
    // (5000000 becomes 5000001), while 0000000 stays as it is. "10000000" cut to seven digits
    // would be round, so it becomes 1000001. "1x00000" stores 1000000 and so also ends as 1000001.
    for (const auto& [typed, shown] : cases) {
        EXPECT_TRUE(record.CommitRadioId(typed));
        EXPECT_EQ(record.RadioId(), shown) << typed;
    }
    const auto bytes = record.View().BytesOf<DigitalBasicSettingsLayout::RadioId>();
    // The view is taken before the commit, so it shows the bytes written. "123" becomes 0000123,
    // packed two digits per byte as 00 00 12 30.
    record.CommitRadioId("123");
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin(), bytes.end()),
              (std::vector<std::uint8_t>{0x00, 0x00, 0x12, 0x30}));
}

TEST_F(DigitalBasicSettingsTest, StartIdDividesPrivateFromGroupCalls) {
    const DigitalBasicSettingsRecord record(Image());
    // Under the default start 1000000, 1500000 is a group call. After the start rises to 2000000,
    // 1500000 is private, and an ID equal to the start counts as a group call.
    EXPECT_EQ(CallTypeOf("1500000", GroupCallStartNumber(Image())), CallType::Group);
    ASSERT_TRUE(record.CommitGroupCallStartId("2000000"));
    EXPECT_EQ(GroupCallStartIdText(Image()), "2000000");
    EXPECT_EQ(CallTypeOf("1500000", GroupCallStartNumber(Image())), CallType::Private);
    EXPECT_EQ(CallTypeOf("2000000", GroupCallStartNumber(Image())), CallType::Group);
    EXPECT_EQ(CallTypeOf("*******", GroupCallStartNumber(Image())), CallType::All);
}

TEST(BasicSettingsChoices, HangTimesAndPreambleFrames) {
    const auto hang = choice::HangTimeChoices();
    // 61 positions from 0.0 to 30.0 in half-second steps. PositionOf returns -1 for a stored value
    // outside them, including an erased 0xFF.
    ASSERT_EQ(hang.size(), 61u);
    EXPECT_EQ(hang[0], "0.0");
    EXPECT_EQ(hang[5], "2.5");
    EXPECT_EQ(hang[60], "30.0");
    EXPECT_EQ(choice::kHangTime.PositionOf(60), 60);
    EXPECT_EQ(choice::kHangTime.PositionOf(61), -1);
    EXPECT_EQ(choice::kHangTime.PositionOf(0xFF), -1);

    const auto preamble = choice::WakeupPreambleChoices();
    // 16 positions, 0 to 15, where the stored value equals the position.
    ASSERT_EQ(preamble.size(), 16u);
    EXPECT_EQ(preamble[15], "15");
    EXPECT_EQ(choice::kWakeupPreamble.PositionOf(8), 8);
    EXPECT_EQ(choice::kWakeupPreamble.PositionOf(16), -1);
}

}  // namespace
}  // namespace vorn
