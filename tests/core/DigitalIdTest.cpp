/*
 * Tests packing a seven-character radio or contact ID into a four-byte field, one character per
 * nibble from the first byte's high nibble with the eighth nibble 0, and the text shown back for
 * that field.
 */
#include "core/encoding/DigitalId.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <ostream>
#include <string>

namespace vorn {
namespace {

using Field = std::array<std::uint8_t, 4>;

struct IdCase {
    IdKind kind;
    const char* text;
    Field stored;
    const char* shown;
};

void PrintTo(const IdCase& c, std::ostream* os) {
    *os << (c.kind == IdKind::Contact ? "contact " : "radio ") << '"' << c.text << '"';
}

class DigitalIdRoundTrip : public ::testing::TestWithParam<IdCase> {};

TEST_P(DigitalIdRoundTrip, PacksAndShows) {
    const auto& c = GetParam();
    // Starting from all 0xFF shows that encoding writes all eight nibbles.
    Field field{0xFF, 0xFF, 0xFF, 0xFF};
    EncodeDigitalId(c.text, field, c.kind);
    EXPECT_EQ(field, c.stored);
    EXPECT_EQ(FormatDigitalId(field, c.kind), c.shown);
}

// Short text is right-aligned: 123 fills the last three of seven nibbles, giving 00 00 12 30. A
// contact '*' is nibble 0xA, and contact 12* is padded with '*' where 123 is padded with 0. Text
// past seven characters is cut after the seventh.
INSTANTIATE_TEST_SUITE_P(
    Ids, DigitalIdRoundTrip,
    ::testing::Values(IdCase{IdKind::Radio, "123", {0x00, 0x00, 0x12, 0x30}, "0000123"},
                      IdCase{IdKind::Radio, "1234567", {0x12, 0x34, 0x56, 0x70}, "1234567"},
                      IdCase{IdKind::Radio, "", {0x00, 0x00, 0x00, 0x00}, "0000000"},
                      // Radio IDs are digits only: anything else stores 0.
                      IdCase{IdKind::Radio, "12a4567", {0x12, 0x04, 0x56, 0x70}, "1204567"},
                      IdCase{IdKind::Radio, "12*", {0x00, 0x00, 0x12, 0x00}, "0000120"},
                      IdCase{IdKind::Contact, "*******", {0xAA, 0xAA, 0xAA, 0xA0}, "*******"},
                      IdCase{IdKind::Contact, "12*", {0xAA, 0xAA, 0x12, 0xA0}, "****12*"},
                      IdCase{IdKind::Contact, "123", {0x00, 0x00, 0x12, 0x30}, "0000123"},
                      // Only seven digits fit; the eighth nibble always stays 0.
                      IdCase{IdKind::Radio, "123456789", {0x12, 0x34, 0x56, 0x70}, "1234567"},
                      IdCase{IdKind::Contact, "12345678*", {0x12, 0x34, 0x56, 0x70}, "1234567"}));

TEST(DigitalIdFormat, NonDigitNibblesShowAsZero) {
    const Field damaged{0x1A, 0xBC, 0xDE, 0xF0};
    // For a radio, every nibble from 0xA up shows 0. For a contact, 0xA shows '*' and 0xB to 0xF
    // show 0, so the erased field shows all zeros.
    EXPECT_EQ(FormatDigitalId(damaged, IdKind::Radio), "1000000");
    EXPECT_EQ(FormatDigitalId(damaged, IdKind::Contact), "1*00000");
    EXPECT_EQ(FormatDigitalId(Field{0xFF, 0xFF, 0xFF, 0xFF}, IdKind::Contact), "0000000");
}

}  // namespace
}  // namespace vorn
