/*
 * Checks the bytes a new document writes for its single zone and channel, and that every other
 * zone and channel record stays erased as 0xFF. A second fixture with an empty band table checks
 * the frequency fallback.
 */
#include "core/sections/channel/ChannelDefaults.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/sections/channel/ChannelArea.h"
#include "core/sections/channel/ChannelLayout.h"
#include "core/sections/channel/ZoneLayout.h"
#include "tests/core/TestDocument.h"

namespace vorn {
namespace {

// Copies n bytes starting at `at`; the caller keeps at + n inside the image.
std::vector<std::uint8_t> Bytes(const CodeplugImage& image, std::size_t at, std::size_t n) {
    return {image.begin() + static_cast<std::ptrdiff_t>(at),
            image.begin() + static_cast<std::ptrdiff_t>(at + n)};
}

// A 28-byte name field holding an ASCII text.
std::vector<std::uint8_t> NameField(const std::string& text) {
    // Two bytes per character, the text's byte first and zero after, so 14 characters fill the 28
    // bytes.
    std::vector<std::uint8_t> field(28, 0);
    for (std::size_t i = 0; i < text.size(); ++i) field[2 * i] = static_cast<std::uint8_t>(text[i]);
    return field;
}

using ZonesAndChannelsDefaultsTest = test::DocumentFixture;

TEST_F(ZonesAndChannelsDefaultsTest, NewDocumentHasOneZoneWithOneChannel) {
    const auto& image = Image();

    // Zone 1: member 1, flag, name; the rest of its record erased.
    const auto zone = ZoneLayout::Address(1);
    // Zone record: 16 member bytes (0xFF when unused), the flag at 0x10, and the name from 0x11.
    // Since 0x11 + 28 = 0x2D, three erased bytes remain before the record ends at 0x30.
    std::vector<std::uint8_t> members(16, 0xFF);
    members[0] = 1;
    EXPECT_EQ(Bytes(image, zone, 16), members);
    EXPECT_EQ(image[zone + 0x10], 1);
    EXPECT_EQ(Bytes(image, zone + 0x11, 28), NameField("Zone 1"));
    EXPECT_EQ(Bytes(image, zone + 0x2D, 3), std::vector<std::uint8_t>(3, 0xFF));

    // Channel 1 of zone 1 at the band's lower limit, 400.00000 MHz.
    const auto channel = ChannelLayout::Address(1, 1);
    // Channel record: 0x1D bytes of settings, then the name up to 0x39, then seven erased bytes up
    // to 0x40.
    EXPECT_EQ(Bytes(image, channel, 0x1D),
              (std::vector<std::uint8_t>{0x00, 0x00, 0x00, 0x40, 0x00, 0x00, 0x00, 0x40, 0xFF, 0xFF,
                                         0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                                         0x7F, 0x01, 0x01, 0x01, 0x01, 0xDF, 0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(Bytes(image, channel + 0x1D, 28), NameField("Channel 1"));
    EXPECT_EQ(Bytes(image, channel + 0x39, 7), std::vector<std::uint8_t>(7, 0xFF));

    // Every other zone and channel record stays erased.
    for (std::size_t at = ZoneLayout::Address(2); at < ChannelLayout::Address(1, 1); ++at) {
        ASSERT_EQ(image[at], 0xFF) << at;
    }
    for (std::size_t at = ChannelLayout::Address(1, 2); at < 0x4580; ++at) {
        ASSERT_EQ(image[at], 0xFF) << at;
    }
    EXPECT_EQ(CountZones(image, 16), 1);
    EXPECT_EQ(CountChannels(image, 1), 1);
}

class ZonesWithoutBandTableTest : public test::DocumentFixture {
protected:
    ZonesWithoutBandTableTest() : DocumentFixture("RM310", "") {}
};

TEST_F(ZonesWithoutBandTableTest, ChannelFrequenciesFallBackToTheDefaultLowerLimit) {
    const auto channel = ChannelLayout::Address(1, 1);
    // With no band table, these bytes hold a different value from the 400 MHz default above, and
    // the two four-byte halves still match each other.
    EXPECT_EQ(Bytes(Image(), channel, 8),
              (std::vector<std::uint8_t>{0x00, 0x00, 0x00, 0x10, 0x00, 0x00, 0x00, 0x10}));
}

}  // namespace
}  // namespace vorn
