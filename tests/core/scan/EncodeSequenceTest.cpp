/*
 * Tests encode sequences. There are sixteen fixed records, each holding a code area of
 * kSequenceCodeSize bytes followed by a kind byte, where 0 means DTMF and 1 means 5-tone. Free
 * functions pack DTMF or 5-tone text into the code area and read it back. A record writes the
 * default code 12345 when its kind changes, leaves its bytes alone when the kind stays the same,
 * and refuses an empty code.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "core/sections/sequence/EncodeSequenceRecord.h"
#include "core/sections/sequence/SequenceCode.h"
#include "tests/core/FieldContract.h"
#include "tests/core/TestDocument.h"
#include "tests/core/scan/ScanTestSupport.h"

namespace vorn::test {
namespace {

INSTANTIATE_TYPED_TEST_SUITE_P(Sequence, FieldContract, ::testing::Types<EncodeSequenceLayout>);

// A count byte of 5, then two digits per byte with the first digit in the low nibble (0x21 holds 1
// then 2), then 0xFF fill.
std::vector<std::uint8_t> Dtmf12345() {
    return {0x05, 0x21, 0x43, 0xF5, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
}

// Pads the leading bytes with 0xFF, the value unused code bytes hold, up to the full code size.
std::vector<std::uint8_t> Code(std::vector<std::uint8_t> lead) {
    lead.resize(kSequenceCodeSize, 0xFF);
    return lead;
}

class EncodeSequenceTest : public DocumentFixture {
protected:
    EncodeSequenceRecord Sequence(int n) { return EncodeSequenceRecord(Image(), n); }
    std::vector<std::uint8_t> Bytes(int n) {
        return BytesAt(Image(), EncodeSequenceLayout::Address(n), EncodeSequenceLayout::kSize);
    }
};

TEST_F(EncodeSequenceTest, NewDocumentHoldsSixteenDtmfSequencesOf12345) {
    auto entry = Dtmf12345();
    // Each code is followed by kind byte 0. Sixteen records of 13 bytes fill 0x7150 up to 0x7220.
    entry.push_back(0x00);
    std::vector<std::uint8_t> table;
    for (int n = 0; n < 16; ++n) table.insert(table.end(), entry.begin(), entry.end());
    EXPECT_EQ(BytesAt(Image(), 0x7150, 0x7220 - 0x7150), table);
    for (int n = 1; n <= 16; ++n) {
        EXPECT_EQ(Sequence(n).Kind(), SequenceKind::Dtmf);
        EXPECT_EQ(Sequence(n).Code(), "12345");
    }
}

TEST(SequenceCodeTest, DtmfCodesAreCountedNibbles) {
    struct Case {
        const char* text;
        std::vector<std::uint8_t> bytes;
        const char* reads;
    };
    // '*' and '#' pack as 0xE and 0xF, and letters are upper-cased. The count byte holds the
    // number of digits written, and packing stops at the first unknown character or after 20
    // digits, as the 22-digit case shows.
    const Case cases[] = {
        {"12*#AB", Code({0x06, 0x21, 0xFE, 0xBA}), "12*#AB"},
        {"12X4", Code({0x02, 0x21}), "12"},  // ends at the first unknown character
        {"abcd", Code({0x04, 0xBA, 0xDC}), "ABCD"},
        {"", Code({0x00}), ""},
        {"1234567890123456789012",
         Code({0x14, 0x21, 0x43, 0x65, 0x87, 0x09, 0x21, 0x43, 0x65, 0x87, 0x09}),
         "12345678901234567890"},
    };
    for (const auto& c : cases) {
        std::array<std::uint8_t, kSequenceCodeSize> code{};
        WriteDtmfCode(c.text, code);
        EXPECT_EQ(std::vector<std::uint8_t>(code.begin(), code.end()), c.bytes) << c.text;
        EXPECT_EQ(ReadDtmfCode(code), c.reads) << c.text;
    }
}

TEST(SequenceCodeTest, AnErasedDtmfCodeReadsAsTwentyHashes) {
    std::array<std::uint8_t, kSequenceCodeSize> code;
    code.fill(0xFF);
    // Each 0xF nibble reads as '#', and reading stops after twenty digits.
    EXPECT_EQ(ReadDtmfCode(code), std::string(20, '#'));
}

TEST(SequenceCodeTest, FiveToneCodesAreOneToneAByte) {
    struct Case {
        const char* text;
        std::vector<std::uint8_t> bytes;
        const char* reads;
    };
    // Each tone takes one byte: digits and A..F take their hex value, and G and R take 0x11 and
    // 0x12. Packing stops at the first other character or after 12 tones.
    const Case cases[] = {
        {"1g2r", Code({0x01, 0x11, 0x02, 0x12}), "1G2R"},
        {"12345", Code({0x01, 0x02, 0x03, 0x04, 0x05}), "12345"},
        {"AF*9", Code({0x0A, 0x0F}), "AF"},
        {"0123456789ABCDEF", Code({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}), "0123456789AB"},
    };
    for (const auto& c : cases) {
        std::array<std::uint8_t, kSequenceCodeSize> code{};
        WriteFiveToneCode(c.text, code);
        EXPECT_EQ(std::vector<std::uint8_t>(code.begin(), code.end()), c.bytes) << c.text;
        EXPECT_EQ(ReadFiveToneCode(code), c.reads) << c.text;
    }
}

TEST(SequenceCodeTest, AFiveToneCodeEndsAtTheFirstByteThatIsNoTone) {
    std::array<std::uint8_t, kSequenceCodeSize> code;
    code.fill(0xFF);
    // 0x10 is not a tone, so the first code reads empty. In the second code, 0x13 ends reading
    // after 1 and 2.
    code[0] = 0x10;
    EXPECT_EQ(ReadFiveToneCode(code), "");
    code = {1, 2, 0x13, 4};
    EXPECT_EQ(ReadFiveToneCode(code), "12");
}

TEST(SequenceCodeTest, TypedCharactersAreFilteredByEncoding) {
    // DTMF accepts 0-9, A-D in either case, '*' and '#'. 5-tone accepts 0-9, A-F, G and R in
    // either case, but not '*', '#' or a space.
    for (char c : std::string("0123456789ABCDabcd*#")) EXPECT_TRUE(IsDtmfCodeCharacter(c)) << c;
    for (char c : std::string("EeGgRr.-")) EXPECT_FALSE(IsDtmfCodeCharacter(c)) << c;
    for (char c : std::string("0123456789ABCDEFabcdefGgRr")) {
        EXPECT_TRUE(IsFiveToneCodeCharacter(c)) << c;
    }
    for (char c : std::string("*#Hh ")) EXPECT_FALSE(IsFiveToneCodeCharacter(c)) << c;
}

TEST_F(EncodeSequenceTest, ChangingToFiveToneResetsTheCodeTo12345) {
    // Changing to 5-tone writes the 5-tone code 12345 and kind byte 1, reports the sequence
    // section as changed, and lowers the code limit from 20 to 12.
    ASSERT_TRUE(Sequence(3).SetCode("999"));
    const auto outcome = Sequence(3).ChangeKind(SequenceKind::FiveTone);
    EXPECT_TRUE(outcome.changed.Has(SectionId::EncodeSequences));
    auto expected = Code({0x01, 0x02, 0x03, 0x04, 0x05});
    expected.push_back(0x01);
    EXPECT_EQ(Bytes(3), expected);
    EXPECT_EQ(Sequence(3).Code(), "12345");
    EXPECT_EQ(Sequence(3).CodeLimit(), 12u);

    // Switching back writes the DTMF default 12345 with kind byte 0, not the earlier 999.
    ASSERT_TRUE(Sequence(3).ChangeKind(SequenceKind::Dtmf));
    expected = Dtmf12345();
    expected.push_back(0x00);
    EXPECT_EQ(Bytes(3), expected);
}

TEST_F(EncodeSequenceTest, ChoosingTheKindASequenceHasKeepsItsCode) {
    ASSERT_TRUE(Sequence(2).SetCode("4711"));
    const auto before = Bytes(2);
    // Choosing the kind the record already has reports no changed section and leaves its bytes as
    // they were.
    EXPECT_TRUE(Sequence(2).ChangeKind(SequenceKind::Dtmf).changed.Empty());
    EXPECT_EQ(Bytes(2), before);
    // A 5-tone sequence whose type byte holds another non-zero value is still 5-tone.
    Image()[EncodeSequenceLayout::Address(4) + 12] = 7;
    // Writes 9876 straight into record 4's code bytes, so only kind byte 7 marks the record as
    // 5-tone.
    WriteFiveToneCode("9876", EncodeSequenceLayout::Code::Bytes(Image().data() +
                                                                EncodeSequenceLayout::Address(4)));
    const auto kept = Bytes(4);
    EXPECT_TRUE(Sequence(4).ChangeKind(SequenceKind::FiveTone).changed.Empty());
    EXPECT_EQ(Bytes(4), kept);
    EXPECT_EQ(Sequence(4).Code(), "9876");
}

TEST_F(EncodeSequenceTest, AnEmptyCodeKeepsTheStoredOne) {
    const auto before = Bytes(1);
    // SetCode returns false for empty text and leaves the bytes as they were. Text that stops at
    // an unknown character still stores the digits before it.
    EXPECT_FALSE(Sequence(1).SetCode(""));
    EXPECT_EQ(Bytes(1), before);
    ASSERT_TRUE(Sequence(1).SetCode("12X4"));
    EXPECT_EQ(Sequence(1).Code(), "12");
    EXPECT_EQ(Sequence(1).CodeLimit(), 20u);
    EXPECT_TRUE(Sequence(1).AcceptsCharacter('#'));
    EXPECT_FALSE(Sequence(1).AcceptsCharacter('G'));
}

}  // namespace
}  // namespace vorn::test
