/*
 * Tests the fixed-size name field codec: WriteNameField stores UTF-8 text as little-endian UTF-16
 * in a byte field, and ReadNameField turns it back into UTF-8. Fields start filled with 0xFF, so
 * the tests can see which bytes the writer overwrites. The writer keeps only whole characters that
 * fit and zero-fills the rest. The reader stops at a zero or 0xFF unit. The last test applies the
 * same rules to a field larger than kNameFieldSize.
 */
#include "core/encoding/NameField.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace vorn {
namespace {

using Name = std::array<std::uint8_t, kNameFieldSize>;

// Fills the field with 0xFF first, so any byte the writer leaves untouched shows up as 0xFF rather
// than zero.
Name Written(std::string_view text) {
    Name field;
    field.fill(0xFF);
    WriteNameField(text, field);
    return field;
}

TEST(NameField, LongNameKeepsItsFirstFourteenCharacters) {
    const Name field = Written("ABCDEFGHIJKLMNOPQRST");
    // 20 characters into 28 bytes: fourteen 2-byte units fill the field, so 'N' sits at byte 26,
    // its zero high byte is at 27, and no terminator follows.
    EXPECT_EQ(field[26], 'N');  // all 14 units used, no terminator
    EXPECT_EQ(field[27], 0);
    EXPECT_EQ(ReadNameField(field), "ABCDEFGHIJKLMN");
}

TEST(NameField, ShortNameIsZeroFilled) {
    const Name field = Written("Ch 1");
    EXPECT_EQ(field[0], 'C');
    EXPECT_EQ(field[1], 0);
    // "Ch 1" takes bytes 0..7, and every byte after it is zero rather than the 0xFF the field
    // started with.
    EXPECT_TRUE(std::all_of(field.begin() + 8, field.end(), [](auto b) { return b == 0; }));
    EXPECT_EQ(ReadNameField(field), "Ch 1");
}

TEST(NameField, ErasedOrZeroStartReadsEmpty) {
    Name field;
    field.fill(0xFF);
    EXPECT_EQ(ReadNameField(field), "");
    field = Written("Zone");
    field[0] = field[1] = 0;
    EXPECT_EQ(ReadNameField(field), "");
    field = Written("Zone");
    field[0] = field[1] = 0xFF;
    EXPECT_EQ(ReadNameField(field), "");
}

TEST(NameField, ErasedTailEndsTheText) {
    Name field;
    field.fill(0xFF);
    field[0] = 'A', field[1] = 0, field[2] = 'B', field[3] = 0;
    EXPECT_EQ(ReadNameField(field), "AB");
}

TEST(NameField, ChineseNameIsStoredAsUtf16) {
    const std::string name = "\xE4\xBF\xA1\xE9\x81\x93\xE4\xB8\x80";  // 信道一
    const Name field = Written(name);
    EXPECT_EQ(field[0], 0xE1);  // U+4FE1, little-endian
    EXPECT_EQ(field[1], 0x4F);
    EXPECT_EQ(field[6], 0);
    EXPECT_EQ(ReadNameField(field), name);
}

TEST(NameField, CutNeverKeepsHalfACharacter) {
    const std::string emoji = "\xF0\x9F\x98\x80";  // two code units
    const std::string thirteen(13, 'A');
    const Name cut = Written(thirteen + emoji);
    // Thirteen units plus the emoji's two would need fifteen, so the emoji is dropped whole and
    // unit 13 (bytes 26 and 27) is zero; with twelve letters the pair fits exactly into units 12
    // and 13.
    EXPECT_EQ(cut[26], 0);
    EXPECT_EQ(cut[27], 0);
    EXPECT_EQ(ReadNameField(cut), thirteen);

    const std::string twelve(12, 'A');
    EXPECT_EQ(ReadNameField(Written(twelve + emoji)), twelve + emoji);
}

TEST(NameField, LongerFieldsFollowTheSameRule) {
    std::vector<std::uint8_t> information(64, 0xFF);
    WriteNameField(std::string(40, 'x'), information);
    // A 64-byte field holds 32 units, so 40 characters read back as 32.
    EXPECT_EQ(ReadNameField(information), std::string(32, 'x'));
}

}  // namespace
}  // namespace vorn
