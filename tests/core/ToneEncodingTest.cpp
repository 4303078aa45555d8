/*
 * Checks how tone text is written into a two-byte tone field and two two-byte coefficients, and
 * how FormatTone reads a field back. CTCSS and DCS cases run through one parameterised test.
 * Fallback cases cover text that cannot be encoded. The tone tables are checked for order, slot
 * size and round trip.
 */
#include "core/encoding/Tone.h"
#include "core/encoding/ToneTables.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <ostream>
#include <string>

namespace vorn {
namespace {

using Bytes = std::array<std::uint8_t, 2>;

struct Encoded {
    Bytes field;
    Bytes a;
    Bytes b;
};

// The outputs start at marker values, so a case can tell which bytes EncodeTone wrote and which it
// left alone.
Encoded Encode(std::string_view text, Bytes oldField = {0x12, 0x34}) {
    Encoded out{oldField, {0x55, 0x55}, {0x66, 0x66}};
    EncodeTone(text, out.field, out.a, out.b);
    return out;
}

// Low byte first: 1157 is 0x0485, giving {0x85, 0x04}.
Bytes LittleEndian(int value) {
    return {static_cast<std::uint8_t>(value & 0xFF), static_cast<std::uint8_t>(value >> 8)};
}

struct ToneCase {
    const char* text;
    Bytes field;
    int a;
    int b;
};

// Makes gtest show the tone text instead of raw bytes when a case fails.
void PrintTo(const ToneCase& c, std::ostream* os) {
    *os << '"' << c.text << '"';
}

class ToneEncoding : public ::testing::TestWithParam<ToneCase> {};

TEST_P(ToneEncoding, WritesFieldAndCoefficients) {
    const auto& c = GetParam();
    const Encoded out = Encode(c.text);
    EXPECT_EQ(out.field, c.field);
    EXPECT_EQ(out.a, LittleEndian(c.a));
    EXPECT_EQ(out.b, LittleEndian(c.b));
}

// The field holds four digits, two per byte, low pair first: 254.1 gives 0x41 then 0x25.
INSTANTIATE_TEST_SUITE_P(
    Ctcss, ToneEncoding,
    ::testing::Values(ToneCase{"67", {0x70, 0x06}, 144, 1157},
                      ToneCase{"67.0", {0x70, 0x06}, 144, 1157},
                      // Further decimals are cut from the field but count in the coefficients.
                      ToneCase{"67.05", {0x70, 0x06}, 144, 1158},
                      ToneCase{"254.1", {0x41, 0x25}, 543, 9774}));

// The code's digits sit under a top byte of 0x80 for N or X and 0xC0 for I. Letter case does not
// matter, and every DCS code shown gets coefficients 288 and 3106.
INSTANTIATE_TEST_SUITE_P(Dcs, ToneEncoding,
                         ::testing::Values(ToneCase{"D023N", {0x23, 0x80}, 288, 3106},
                                           ToneCase{"d023i", {0x23, 0xC0}, 288, 3106},
                                           ToneCase{"D023X", {0x23, 0x80}, 288, 3106},
                                           ToneCase{"D754I", {0x54, 0xC7}, 288, 3106}));

TEST(ToneEncodingFallback, MalformedDcsKeepsTheCodeButWritesDcsCoefficients) {
    for (const char* text : {"D028N", "D02N", "D0234N", "D", "dx23N"}) {
        const Encoded out = Encode(text, {0x23, 0x80});
        EXPECT_EQ(out.field, (Bytes{0x23, 0x80})) << text;
        EXPECT_EQ(out.a, LittleEndian(288)) << text;
        EXPECT_EQ(out.b, LittleEndian(3106)) << text;
    }
}

TEST(ToneEncodingFallback, UnusableTextWritesNoTone) {
    // The last one is above what a CTCSS field can hold without reading back as DCS.
    for (const char* text : {"", "None", "x67.0", " 67.0", "800", "99999999999999999999999"}) {
        // No tone is written as 0xFF in all six bytes, replacing the marker values.
        const Encoded out = Encode(text);
        EXPECT_EQ(out.field, (Bytes{0xFF, 0xFF})) << text;
        EXPECT_EQ(out.a, (Bytes{0xFF, 0xFF})) << text;
        EXPECT_EQ(out.b, (Bytes{0xFF, 0xFF})) << text;
    }
}

TEST(ToneEncodingFallback, HighestCtcssTheFieldHoldsStaysCtcss) {
    // 799.9 puts 0x79 in the top byte; 800 would put 0x80 there, the DCS mark.
    const Encoded out = Encode("799.9");
    EXPECT_EQ(out.field, (Bytes{0x99, 0x79}));
    EXPECT_EQ(FormatTone(out.field, "None"), "799.9");
}

TEST(ToneFormat, ShowsEachKind) {
    EXPECT_EQ(FormatTone(Bytes{0x70, 0x06}, "None"), "67.0");
    EXPECT_EQ(FormatTone(Bytes{0x41, 0x25}, "None"), "254.1");
    EXPECT_EQ(FormatTone(Bytes{0x23, 0x80}, "None"), "D023N");
    EXPECT_EQ(FormatTone(Bytes{0x54, 0xC7}, "None"), "D754I");
    // The second argument is the text shown for an empty field, and it is returned as given.
    EXPECT_EQ(FormatTone(Bytes{0xFF, 0xFF}, "\xE6\x97\xA0"), "\xE6\x97\xA0");
}

TEST(ToneTables, ChoicesComeInTableOrder) {
    const auto choices = FillToneChoices();
    ASSERT_EQ(choices.size(), 258u);
    EXPECT_EQ(choices[0], "67.0");
    EXPECT_EQ(choices[49], "254.1");
    EXPECT_EQ(choices[50], "D023N");
    EXPECT_EQ(choices[153], "D754N");
    EXPECT_EQ(choices[154], "D023I");
    EXPECT_EQ(choices[257], "D754I");
}

TEST(ToneTables, EveryChoiceFitsItsSlotAndSurvivesTheField) {
    for (const auto& text : FillToneChoices()) {
        EXPECT_LT(text.size(), 8u) << text;  // 8-byte slots, NUL-padded
        const Encoded out = Encode(text);
        EXPECT_EQ(FormatTone(out.field, "None"), text);
    }
}

}  // namespace
}  // namespace vorn
