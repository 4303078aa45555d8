/*
 * Checks Choice, a constexpr description of a setting that maps each stored byte to a list
 * position and maps each position back to a stored byte. The six declarations cover a plain run, a
 * run that starts above zero, an explicit value table, aliases whose keys come from stored values,
 * an extra value for positions past the list, and clamped positions. VORN_CHECK_CHOICE and
 * static_assert check the declarations at compile time, and the tests then trace PositionOf,
 * StoredAt and the accessors case by case.
 */
#include "core/record/Choice.h"

#include <gtest/gtest.h>

namespace vorn {
namespace {

inline constexpr std::uint8_t kHigh = 3;
// Stored 0 is an alias for kHigh, so PositionOf(0) gives 2, the same as stored 3. StoredAt(2)
// writes 3 back, not 0, and stored 4 is neither listed nor aliased, so it gives kNoPosition.
inline constexpr Choice kRun = Choice("Power").Run(1, 3).Alias(0, kHigh).Default(kHigh);
inline constexpr Choice kOffset = Choice("ChannelMode").Run(4, 7).Default(7);
// Through OthersShow(0), any stored value missing from the table, such as 0x05, shows at position
// 0.
inline constexpr Choice kTable =
    Choice("AnnounceLanguage").Values({0xFF, 0x00, 0x01}).OthersShow(0).Default(0xFF);
// Keys come from the stored values, so position 2 has key 3. Stored 2 is an alias shown at that
// same position, which means no position ever stores 2.
inline constexpr Choice kSkipping =
    Choice("RevertChannel").Values({0, 1, 3, 4}).Alias(2, 3).KeysFromStored().Default(0);
// An unlisted stored 1 shows at position 2. OutsideStores makes StoredAt(9) give 3 instead of the
// default 0.
inline constexpr Choice kOutside =
    Choice("Slot").Values({0, 2, 3}).OthersShow(2).Default(0).OutsideStores(3);
// StoredAt clamps positions into 0..6, so 9 stores 6 and -4 stores 0. PositionOf passes an
// unlisted stored 9 through unchanged as position 9.
inline constexpr Choice kClamped =
    Choice("Backlight").Run(0, 6).ClampPositions().OthersShowStored().Default(3);
VORN_CHECK_CHOICE(kRun);
VORN_CHECK_CHOICE(kOffset);
VORN_CHECK_CHOICE(kTable);
VORN_CHECK_CHOICE(kSkipping);
VORN_CHECK_CHOICE(kOutside);
VORN_CHECK_CHOICE(kClamped);
static_assert(!Choice("Empty").Valid());
// A default of 0 lies outside the run 1..3, so this declaration is invalid, just as an empty one
// is.
static_assert(!Choice("Unlisted").Run(1, 3).Default(0).Valid());

struct Case {
    const Choice* choice;
    std::uint8_t stored;
    int position;
};

TEST(Choice, StoredValuesShowTheirPositions) {
    for (const Case& c :
         {Case{&kRun, 1, 0}, Case{&kRun, 3, 2}, Case{&kRun, 0, 2},
          Case{&kRun, 4, Choice::kNoPosition}, Case{&kOffset, 4, 0}, Case{&kOffset, 7, 3},
          Case{&kOffset, 2, Choice::kNoPosition}, Case{&kTable, 0xFF, 0}, Case{&kTable, 0x01, 2},
          Case{&kTable, 0x05, 0}, Case{&kSkipping, 2, 2}, Case{&kSkipping, 3, 2},
          Case{&kSkipping, 4, 3}, Case{&kOutside, 1, 2}, Case{&kOutside, 2, 1},
          Case{&kClamped, 9, 9}, Case{&kClamped, 6, 6}}) {
        EXPECT_EQ(c.choice->PositionOf(c.stored), c.position)
            << c.choice->Section() << " " << int(c.stored);
    }
}

TEST(Choice, PositionsStoreTheirValues) {
    // Positions past the end of a list store the default, so kRun's 7 gives 3, kOffset's -1 gives
    // 7 and kTable's 3 gives 0xFF. kOutside and kClamped use their own rules instead.
    for (const Case& c : {Case{&kRun, 1, 0}, Case{&kRun, 3, 2}, Case{&kRun, 3, 7},
                          Case{&kOffset, 4, 0}, Case{&kOffset, 7, 3}, Case{&kOffset, 7, -1},
                          Case{&kTable, 0xFF, 0}, Case{&kTable, 0x00, 1}, Case{&kTable, 0xFF, 3},
                          Case{&kSkipping, 3, 2}, Case{&kOutside, 3, 9}, Case{&kOutside, 2, 1},
                          Case{&kClamped, 6, 9}, Case{&kClamped, 0, -4}}) {
        EXPECT_EQ(c.choice->StoredAt(c.position), c.stored)
            << c.choice->Section() << " " << c.position;
    }
}

TEST(Choice, DeclarationNamesItsSectionCountDefaultAndKeys) {
    EXPECT_EQ(kRun.Section(), "Power");
    EXPECT_EQ(kRun.Count(), 3);
    EXPECT_EQ(kRun.DefaultStored(), kHigh);
    EXPECT_EQ(kRun.DefaultPosition(), 2);
    EXPECT_EQ(kTable.Count(), 3);
    EXPECT_EQ(kTable.KeyAt(1), 1);
    EXPECT_EQ(kSkipping.KeyAt(1), 1);
    EXPECT_EQ(kSkipping.KeyAt(2), 3);
    EXPECT_TRUE(kRun.Lists(1));
    EXPECT_FALSE(kRun.Lists(0));
}

}  // namespace
}  // namespace vorn
