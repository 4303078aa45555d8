/*
 * Tests how frequency text becomes a four-byte field of eight BCD digits in 10 Hz units, lowest
 * digit pair first, and how such a field is shown again. It also tests how text compares with a
 * band given as two integer limits in 10 Hz units. Encode wraps EncodeFrequency with a prefilled
 * field, and the parameterised suites pair each input with its expected bytes and shown text. The
 * other tests cover empty text, fields that are not BCD, garbage input and printed band limits.
 */
#include "core/encoding/Frequency.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <ostream>
#include <string>

namespace vorn {
namespace {

using Field = std::array<std::uint8_t, 4>;

// The field starts with nonzero bytes so each case proves every byte is written; for example, "0"
// must turn all four bytes into 0x00.
Field Encode(std::string_view text, Field field = {0x11, 0x22, 0x33, 0x44}) {
    EncodeFrequency(text, field);
    return field;
}

// True only when both nibbles of every byte are 0 to 9, which makes the field valid BCD.
bool AllNibblesAreDigits(const Field& field) {
    for (const auto byte : field) {
        if ((byte >> 4) > 9 || (byte & 0x0F) > 9) return false;
    }
    return true;
}

struct FrequencyCase {
    const char* text;
    Field stored;
    const char* shown;
};

// Found by argument-dependent lookup, so gtest names a failing case by its input text rather than
// by the struct's raw bytes.
void PrintTo(const FrequencyCase& c, std::ostream* os) {
    *os << '"' << c.text << '"';
}

class FrequencyRoundTrip : public ::testing::TestWithParam<FrequencyCase> {};

TEST_P(FrequencyRoundTrip, EncodesSnapsAndShowsAgain) {
    const auto& c = GetParam();
    const Field field = Encode(c.text);
    EXPECT_EQ(field, c.stored);
    EXPECT_EQ(FormatFrequency(field), c.shown);
}

// Example: 438.0125 MHz is 43801250 tens of hertz, and its digit pairs 43 80 12 50, written lowest
// first, give 0x50 0x12 0x80 0x43. The expected bytes move 438.006 to 438.00625, 438.0056 to
// 438.005 and 438.001 to 438.000. In each case that is the nearer of the surrounding 5 kHz and
// 6.25 kHz steps.
INSTANTIATE_TEST_SUITE_P(
    Raster, FrequencyRoundTrip,
    ::testing::Values(FrequencyCase{"438", {0x00, 0x00, 0x80, 0x43}, "438.000000"},
                      FrequencyCase{"438.0125", {0x50, 0x12, 0x80, 0x43}, "438.012500"},
                      // 10 Hz units drop the 5 Hz; the text restores it from the raster.
                      FrequencyCase{"438.003125", {0x12, 0x03, 0x80, 0x43}, "438.003125"},
                      FrequencyCase{"438.00625", {0x25, 0x06, 0x80, 0x43}, "438.006250"},
                      FrequencyCase{"438.006", {0x25, 0x06, 0x80, 0x43}, "438.006250"},
                      FrequencyCase{"438.0056", {0x00, 0x05, 0x80, 0x43}, "438.005000"},
                      FrequencyCase{"438.001", {0x00, 0x00, 0x80, 0x43}, "438.000000"},
                      // Decimals beyond the sixth are cut, not rounded.
                      FrequencyCase{"438.0062509", {0x25, 0x06, 0x80, 0x43}, "438.006250"},
                      FrequencyCase{
                          "438.006250999999999999999999", {0x25, 0x06, 0x80, 0x43}, "438.006250"},
                      FrequencyCase{"462.5625", {0x50, 0x62, 0x25, 0x46}, "462.562500"},
                      FrequencyCase{"136.", {0x00, 0x00, 0x60, 0x13}, "136.000000"}));

// The field has room for eight digits; a frequency below 100 MHz keeps its digits in place
// instead of being shifted up by a factor of ten.
INSTANTIATE_TEST_SUITE_P(
    BelowHundredMegahertz, FrequencyRoundTrip,
    ::testing::Values(FrequencyCase{"66.5", {0x00, 0x00, 0x65, 0x06}, "66.500000"},
                      FrequencyCase{"50", {0x00, 0x00, 0x00, 0x05}, "50.000000"},
                      FrequencyCase{"0", {0x00, 0x00, 0x00, 0x00}, "00.000000"}));

// Nothing a user can type writes a nibble that is not a digit: text that does not start with a
// number reads as 0, and values beyond the field's top are held at 999.9975 MHz.
INSTANTIATE_TEST_SUITE_P(
    OutOfRangeText, FrequencyRoundTrip,
    ::testing::Values(
        FrequencyCase{"abc", {0x00, 0x00, 0x00, 0x00}, "00.000000"},
        FrequencyCase{"-438", {0x00, 0x00, 0x00, 0x00}, "00.000000"},
        FrequencyCase{"1000", {0x50, 0x97, 0x99, 0x99}, "999.997500"},
        FrequencyCase{"123456789012345678901234567890", {0x50, 0x97, 0x99, 0x99}, "999.997500"}));

// Empty text stores all 0xFF, which is not BCD; the next test shows such a field reading back as
// "0".
TEST(FrequencyEncoding, EmptyTextMeansNoFrequency) {
    EXPECT_EQ(Encode(""), (Field{0xFF, 0xFF, 0xFF, 0xFF}));
}

// A top byte with a non-digit nibble, as in 0xFF and 0x9A, makes FormatFrequency give "0" whatever
// the lower bytes hold.
TEST(FrequencyEncoding, FieldWithoutBcdTopByteShowsZero) {
    EXPECT_EQ(FormatFrequency(Field{0xFF, 0xFF, 0xFF, 0xFF}), "0");
    EXPECT_EQ(FormatFrequency(Field{0x00, 0x00, 0x00, 0x9A}), "0");
}

// Covers inputs that the parameterised cases skip: stray dots, exponent notation, a leading blank
// or plus sign, overflowing digits, very long decimals and non-ASCII bytes. Only the BCD validity
// of each result is checked, not its value.
TEST(FrequencyEncoding, GarbageNeverWritesANonDigitNibble) {
    for (const char* text : {"x", ".", "..", "4.3.8", "1e9", " 438", "+438.1", "99999999999.99",
                             "438.0000000000000000000000000000000001", "\xE4\xB8\xAD"}) {
        EXPECT_TRUE(AllNibblesAreDigits(Encode(text))) << text;
    }
}

struct BandCase {
    const char* text;
    int expected;
};

void PrintTo(const BandCase& c, std::ostream* os) {
    *os << '"' << c.text << '"';
}

class BandComparison : public ::testing::TestWithParam<BandCase> {};

// The limits are in 10 Hz units, so 40'000'000 and 47'000'000 span 400 to 470 MHz. The result is
// -1 below the band, 0 inside it with both ends included, and 1 above it.
TEST_P(BandComparison, ComparesInTenHertzUnits) {
    EXPECT_EQ(CompareWithBand(GetParam().text, 40'000'000, 47'000'000), GetParam().expected);
}

// Empty text counts as inside the band, while "abc" and "-5" read as 0 MHz and fall below it.
INSTANTIATE_TEST_SUITE_P(Band400To470, BandComparison,
                         ::testing::Values(BandCase{"", 0}, BandCase{"400", 0},
                                           BandCase{"438.00625", 0}, BandCase{"470", 0},
                                           BandCase{"470.000009", 0},  // beyond 10 Hz is cut
                                           BandCase{"399.99999", -1}, BandCase{"470.00001", 1},
                                           BandCase{"99999999999999999999999999", 1},
                                           BandCase{"-5", -1}, BandCase{"abc", -1}));

// Limits are printed in MHz with three zero-padded integer digits and five decimals: 12'345'678
// tens of hertz is 123.45678 MHz.
TEST(BandLimit, FormatsWithFiveDecimals) {
    EXPECT_EQ(FormatBandLimit(10'000'000), "100.00000");
    EXPECT_EQ(FormatBandLimit(40'000'000), "400.00000");
    EXPECT_EQ(FormatBandLimit(13'600'000), "136.00000");
    EXPECT_EQ(FormatBandLimit(12'345'678), "123.45678");
    EXPECT_EQ(FormatBandLimit(0), "000.00000");
}

// Comparing a printed limit with a band whose ends both equal that limit must give 0, so printing
// and parsing lose nothing at 10 Hz precision.
TEST(BandLimit, LimitTextLiesInsideItsOwnBand) {
    for (const int limit : {10'000'000, 13'600'000, 17'400'000, 90'000'000}) {
        EXPECT_EQ(CompareWithBand(FormatBandLimit(limit), limit, limit), 0) << limit;
    }
}

}  // namespace
}  // namespace vorn
