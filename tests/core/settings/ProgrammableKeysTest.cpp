/*
 * Tests the programmable key settings: the table mapping list positions to stored function codes,
 * the factory slot positions, where each slot's byte lies, and the long-press time held in tenths
 * of a second among the side-key bytes.
 */
#include "core/sections/settings/ProgrammableKeys.h"

#include <gtest/gtest.h>

#include "core/LanguageTable.h"
#include "tests/core/TestDocument.h"

namespace vorn {
namespace {

TEST(KeyFunctionChoice, PositionsAndCodesFollowTheOfferedCodes) {
    struct Case {
        int position;
        std::uint8_t code;
    };
    // Offered codes are 3-8, 10-19 and 24-27 in rising order after position 0 (no function, 0xFF),
    // so skipped codes such as 9 shift later positions.
    for (const Case& c : {Case{0, 0xFF}, Case{1, 3}, Case{6, 8}, Case{7, 10}, Case{11, 14},
                          Case{16, 19}, Case{17, 24}, Case{20, 27}}) {
        EXPECT_EQ(kKeyFunction.StoredAt(c.position), c.code) << c.position;
        EXPECT_EQ(kKeyFunction.PositionOf(c.code), c.position) << int(c.code);
    }
    // A position past the list stores no function.
    EXPECT_EQ(kKeyFunction.StoredAt(21), kNoKeyFunction);
    EXPECT_EQ(kKeyFunction.StoredAt(-1), kNoKeyFunction);
}

TEST(KeyFunctionChoice, StoredBytesOutsideTheOfferedCodesShowANeighbour) {
    struct Case {
        std::uint8_t stored;
        int position;
    };
    // Unoffered codes show the nearest offered code below them; bytes outside 1..27 show 0.
    for (const Case& c : {Case{0x00, 0}, Case{0x01, 0}, Case{0x02, 0}, Case{0x09, 6},
                          Case{0x14, 16}, Case{0x17, 16}, Case{0x1C, 0}, Case{0xFF, 0}}) {
        // 0x09 shows position 6 of code 8; 0x14 and 0x17 both show position 16 of code 19.
        EXPECT_EQ(kKeyFunction.PositionOf(c.stored), c.position) << int(c.stored);
    }
}

TEST(KeyFunctionChoice, ListHasNoFunctionAndTheTwentyOfferedNames) {
    const auto choices =
        KeyFunctionChoices(LanguageTable(std::filesystem::path(VORN_DATA_DIR) / "english.lang"));
    ASSERT_EQ(choices.size(), 21u);
    EXPECT_EQ(choices[0], "None");
    EXPECT_EQ(choices[7], "VOX On/Off");  // code 10
    EXPECT_EQ(choices[20], "Channel Announcement");
}

using ProgrammableKeysTest = test::DocumentFixture;

TEST_F(ProgrammableKeysTest, NewDocumentPositions) {
    const ProgrammableKeys keys(Image());
    // Factory bytes 0x0E and 0x18 for slots 1 and 2 are codes 14 and 24, positions 11 and 17;
    // erased slots show 0, and the long-press byte 20 gives 2000 ms.
    const int expected[8] = {0, 11, 17, 0, 0, 0, 0, 0};
    for (int slot = 0; slot < 8; ++slot) EXPECT_EQ(keys.SlotPosition(slot), expected[slot]) << slot;
    EXPECT_EQ(keys.LongPressTimeMs(), 2000);
}

TEST_F(ProgrammableKeysTest, SelectingAPositionStoresItsCode) {
    const ProgrammableKeys keys(Image());
    keys.SetSlotPosition(3, 7);
    // Slots 0-5 are the bytes from 0x4640, so slot 3 is 0x4643; position 7 is code 10 and position
    // 0 stores 0xFF.
    EXPECT_EQ(Image()[0x4643], 10);
    keys.SetSlotPosition(3, 0);
    EXPECT_EQ(Image()[0x4643], 0xFF);
    // Slots outside 0..7 are neither read nor written.
    const auto before = Image();
    keys.SetSlotPosition(8, 5);
    keys.SetSlotPosition(-1, 5);
    EXPECT_EQ(Image(), before);
    // An out-of-range slot reads as position 0.
    EXPECT_EQ(keys.SlotPosition(8), 0);
}

// Side key 3 and the long-press time no longer share a byte: choosing a side key 3 function
// keeps the time every model reads at 0x4646, and the reverse.
TEST_F(ProgrammableKeysTest, SideKey3AndTheLongPressTimeAreIndependent) {
    const ProgrammableKeys keys(Image());
    keys.SetSlotPosition(6, 20);
    keys.SetSlotPosition(7, 1);
    EXPECT_EQ(keys.LongPressTimeMs(), 2000);
    // Slot 7 is byte 0x4647 and slot 6 byte 0x4648, after the long-press byte 0x4646: position 20
    // stores 27 and position 1 stores 3.
    EXPECT_EQ(Image()[0x4646], 20);
    EXPECT_EQ(Image()[0x4647], 3);
    EXPECT_EQ(Image()[0x4648], 27);
    keys.SetLongPressTimeMs(6300);
    EXPECT_EQ(keys.SlotPosition(6), 20);
    EXPECT_EQ(keys.SlotPosition(7), 1);
}

TEST_F(ProgrammableKeysTest, LongPressTimeIsStoredInTenthsOfASecond) {
    const ProgrammableKeys keys(Image());
    // Milliseconds are divided by 100 and truncated: 150 stores 1 and reads back as 100, and
    // 100000 is capped at 255.
    keys.SetLongPressTimeMs(150);
    EXPECT_EQ(Image()[0x4646], 1);
    EXPECT_EQ(keys.LongPressTimeMs(), 100);
    keys.SetLongPressTimeMs(100000);  // never wraps within the byte
    EXPECT_EQ(Image()[0x4646], 255);
}

TEST(ProgrammableKeysModel, SideKey3OnlyOnRm330) {
    EXPECT_TRUE(ProgrammableKeys::HasSideKey3("RM330"));
    EXPECT_FALSE(ProgrammableKeys::HasSideKey3("RM310"));
    // The model name must match exactly.
    EXPECT_FALSE(ProgrammableKeys::HasSideKey3("RM3300"));
}

}  // namespace
}  // namespace vorn
