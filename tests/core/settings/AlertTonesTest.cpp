/*
 * Tests how alert-tone settings map between editor positions and stored bits: the tone and
 * language choice tables, where each 2-bit tone slot lies, and how AlertTones reads and writes
 * slots, fixed volumes and the enable flag in a fixture image.
 */
#include "core/sections/settings/AlertTones.h"

#include <gtest/gtest.h>

#include "tests/core/TestDocument.h"

namespace vorn {
namespace {

TEST(AlertToneChoice, SlotValuesAndLanguageCodes) {
    // Stored 1 and stored 3 both show position 2, and a position past the list, such as 7, stores
    // 3 like the last one.
    EXPECT_EQ(kToneSlot.PositionOf(0), 0);
    EXPECT_EQ(kToneSlot.PositionOf(1), 2);
    EXPECT_EQ(kToneSlot.PositionOf(2), 1);
    EXPECT_EQ(kToneSlot.PositionOf(3), 2);
    EXPECT_EQ(kToneSlot.StoredAt(0), 0);
    EXPECT_EQ(kToneSlot.StoredAt(1), 2);
    EXPECT_EQ(kToneSlot.StoredAt(2), 3);
    EXPECT_EQ(kToneSlot.StoredAt(7), 3);

    EXPECT_EQ(kAnnounceLanguage.PositionOf(0xFF), 0);
    EXPECT_EQ(kAnnounceLanguage.PositionOf(0x00), 1);
    EXPECT_EQ(kAnnounceLanguage.PositionOf(0x01), 2);
    // A byte outside the three codes, such as 0x05, shows position 0.
    EXPECT_EQ(kAnnounceLanguage.PositionOf(0x05), 0);
    EXPECT_EQ(kAnnounceLanguage.StoredAt(0), 0xFF);
    EXPECT_EQ(kAnnounceLanguage.StoredAt(1), 0x00);
    EXPECT_EQ(kAnnounceLanguage.StoredAt(2), 0x01);
}

TEST(AlertTonePlaces, SlotsSkipBits4And5OfTheThirdByte) {
    struct Case {
        int slot;
        std::size_t byte;
        unsigned slotInByte;
    };
    // Slots take two bits, four per byte, except the third byte, which holds only slots 8, 9 and
    // 10 at slot-in-byte 0, 1 and 3; so slot 11 starts byte 3.
    for (const Case& c : {Case{0, 0, 0}, Case{3, 0, 3}, Case{9, 2, 1}, Case{10, 2, 3},
                          Case{11, 3, 0}, Case{18, 4, 3}, Case{19, 5, 0}}) {
        const auto place = AlertTonesLayout::PlaceOfSlot(c.slot);
        EXPECT_EQ(place.byte, c.byte) << c.slot;
        EXPECT_EQ(place.slotInByte, c.slotInByte) << c.slot;
    }
}

using AlertTonesTest = test::DocumentFixture;

TEST_F(AlertTonesTest, CallingToneLiesInTheTopBitsOfTheThirdByte) {
    Image()[0x4652] = 0x00;
    const AlertTones tones(Image());
    // Slot 10 sits in bits 6-7 of 0x4652, and position 1 stores 2 there.
    tones.SetSlotPosition(10, 1);
    EXPECT_EQ(Image()[0x4652], 0x80);  // bit 7 set, bit 6 clear, bits 4-5 untouched
    Image()[0x4652] = 0x30;
    tones.SetSlotPosition(10, 0);
    EXPECT_EQ(Image()[0x4652], 0x30);
}

TEST_F(AlertTonesTest, AStoredOneShowsPositionTwoAndStaysUntilChanged) {
    Image()[0x4653] = 0x01;  // slot 11 holds 1
    const AlertTones tones(Image());
    EXPECT_EQ(tones.SlotPosition(11), 2);
    EXPECT_EQ(Image()[0x4653], 0x01);
}

TEST_F(AlertTonesTest, FixedVolumesAreLevelsOneToTen) {
    const AlertTones tones(Image());
    // A volume position is the level minus one: the factory level 5 shows position 4, and position
    // 9 writes 10 to the third volume byte.
    EXPECT_EQ(tones.FixedVolumePosition(0), 4);
    tones.SetFixedVolumePosition(2, 9);
    EXPECT_EQ(Image()[0x4658], 10);
    tones.SetFixedVolumePosition(1, 42);  // kept within the list
    EXPECT_EQ(Image()[0x4657], 10);
    // An index outside 0..2 reads as -1.
    EXPECT_EQ(tones.FixedVolumePosition(3), -1);
}

TEST_F(AlertTonesTest, DisablingAlertTonesKeepsTheSlots) {
    const AlertTones tones(Image());
    EXPECT_TRUE(tones.ToneListsEnabled());
    tones.Set<AlertTonesLayout::AlertToneEnable>(0);
    EXPECT_FALSE(tones.ToneListsEnabled());
    EXPECT_EQ(tones.SlotPosition(0), 2);
    EXPECT_FALSE(AlertTones::HasAnnounceLanguage("RM350"));
    EXPECT_TRUE(AlertTones::HasAnnounceLanguage("RM310"));
}

}  // namespace
}  // namespace vorn
