/*
 * Checks the bytes a new document writes for the digital basic settings, the contacts and the
 * receive group lists at their fixed image offsets. It also runs the shared FieldContract typed
 * suite over the three layouts.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/sections/contact/ContactLayout.h"
#include "core/sections/contact/ReceiveGroupLayout.h"
#include "core/sections/digital/DigitalBasicSettingsLayout.h"
#include "tests/core/FieldContract.h"
#include "tests/core/TestDocument.h"

namespace vorn {

using ContactLayouts =
    ::testing::Types<ContactLayout, ReceiveGroupLayout, DigitalBasicSettingsLayout>;
INSTANTIATE_TYPED_TEST_SUITE_P(Contact, FieldContract, ContactLayouts);

namespace {

using Bytes = std::vector<std::uint8_t>;

// Copies n bytes of the image starting at offset at.
Bytes At(const CodeplugImage& image, std::size_t at, std::size_t n) {
    return {image.begin() + static_cast<std::ptrdiff_t>(at),
            image.begin() + static_cast<std::ptrdiff_t>(at + n)};
}

// A 28-byte name field holding an ASCII text.
Bytes NameField(const std::string& text) {
    Bytes field(28, 0);
    // Each character fills the low byte of a two-byte unit, so 14 characters fit. Every other byte
    // stays 0.
    for (std::size_t i = 0; i < text.size(); ++i) field[2 * i] = static_cast<std::uint8_t>(text[i]);
    return field;
}

Bytes Concat(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

using ContactSectionsDefaultsTest = test::DocumentFixture;

TEST_F(ContactSectionsDefaultsTest, DigitalBasicSettings) {
    // Radio ID 0000001, hang times 2.5 / 1.5 / 2.5 s, group and all call allowed (0xF3 on an
    // erased byte), 8 preamble frames, group call start ID 1000000; 0x4C2D.. stays erased.
    EXPECT_EQ(At(Image(), 0x4C20, 13), (Bytes{0x00, 0x00, 0x00, 0x10, 0x05, 0x03, 0x05, 0xF3, 0x08,
                                              0x10, 0x00, 0x00, 0x00}));
    EXPECT_EQ(At(Image(), 0x4C2D, 11), Bytes(11, 0xFF));
}

TEST_F(ContactSectionsDefaultsTest, OneContact) {
    // One index byte, four call ID bytes, the name and seven erased bytes make up the 40 bytes of
    // contact 1.
    EXPECT_EQ(At(Image(), 0x4C38, 40),
              Concat({{0x01}, {0x10, 0x00, 0x00, 0x10}, NameField("Contact 1"), Bytes(7, 0xFF)}));
    // Every contact record after the first is fully erased, up to where the receive group lists
    // begin.
    EXPECT_EQ(At(Image(), 0x4C60, 0x6B78 - 0x4C60), Bytes(0x6B78 - 0x4C60, 0xFF));
}

TEST_F(ContactSectionsDefaultsTest, OneReceiveGroupList) {
    Bytes members(16, 0xFF);
    members[0] = 1;
    // 16 member bytes, a count byte, a 28-byte name and three erased bytes make up the 48-byte
    // record. Only member 1 is set.
    EXPECT_EQ(At(Image(), 0x6B78, 48),
              Concat({members, {0x01}, NameField("Group 1"), Bytes(3, 0xFF)}));
    // All lists after the first are erased up to 0x6E78.
    EXPECT_EQ(At(Image(), 0x6BA8, 0x6E78 - 0x6BA8), Bytes(0x6E78 - 0x6BA8, 0xFF));
}

}  // namespace
}  // namespace vorn
