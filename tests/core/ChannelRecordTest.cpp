/*
 * Tests the byte-level views of one channel record and of zone records on an image filled with the
 * erased value. The tests cover record addresses, the mapping between stored choice values and
 * list positions, and bit-field setters that leave neighbouring bits alone. They also cover
 * references that read as none out of range, tone bytes with their coefficients, a fresh record's
 * defaults and zone member bytes. The typed FieldContract suite runs for both ChannelLayout and
 * ZoneLayout.
 */
#include "core/sections/channel/ChannelRecord.h"

#include <gtest/gtest.h>

#include "core/sections/channel/ChannelChoices.h"
#include "core/sections/channel/ZoneLayout.h"
#include "core/sections/channel/ZoneRecord.h"
#include "tests/core/FieldContract.h"

namespace vorn {

using ChannelLayouts = ::testing::Types<ChannelLayout, ZoneLayout>;
INSTANTIATE_TYPED_TEST_SUITE_P(Channel, FieldContract, ChannelLayouts);

namespace {

using L = ChannelLayout;
namespace choice = channel_choice;

class ChannelRecordTest : public ::testing::Test {
protected:
    // Every byte starts erased (0xFF), so bits a setter leaves alone stay set: writing 6 into bits
    // 0–2 gives 0xF8 | 6 = 0xFE.
    ChannelRecordTest() { image_.fill(kErased); }
    CodeplugImage image_;
};

TEST(ChannelAddressing, RecordsLieInZoneOrder) {
    // Channel 16 of zone 1 and channel 1 of zone 2 lie one 0x40-byte record apart.
    EXPECT_EQ(L::Address(1, 16), 0x0940u);
    EXPECT_EQ(L::Address(2, 1), 0x0980u);
    EXPECT_EQ(ZoneLayout::Address(2), 0x02B0u);
}

TEST(ChannelChoices, StoredValuesMapToListPositions) {
    struct Case {
        const char* field;
        const Choice* choice;
        std::uint8_t stored;
        int position;
    };
    // Mode stores 4 to 7 for positions 0 to 3, and stored values with no position read -1. Colour
    // code is different: stored 1 to 64 are positions 0 to 63, and any other value reads 0. Power
    // stored 0 reads like stored 3.
    for (const auto& c : std::vector<Case>{
             {"mode", &choice::kChannelMode, 4, 0},
             {"mode", &choice::kChannelMode, 7, 3},
             {"mode", &choice::kChannelMode, 3, -1},
             {"mode", &choice::kChannelMode, 0, -1},
             {"power", &choice::kPower, 1, 0},
             {"power", &choice::kPower, 3, 2},
             {"power", &choice::kPower, 0, 2},
             {"bcl", &choice::kAnalogBclMode, 3, 2},
             {"bcl", &choice::kAnalogBclMode, 0, -1},
             {"polite", &choice::kPoliteMode, 7, 3},
             {"polite", &choice::kPoliteMode, 2, -1},
             {"colour", &choice::kColorCode, 1, 0},
             {"colour", &choice::kColorCode, 64, 63},
             {"colour", &choice::kColorCode, 0, 0},
             {"colour", &choice::kColorCode, 65, 0},
             {"colour", &choice::kColorCode, 0xFF, 0},
         }) {
        EXPECT_EQ(c.choice->PositionOf(c.stored), c.position)
            << c.field << " stored " << int(c.stored);
    }
    EXPECT_EQ(choice::kChannelMode.StoredAt(2), 6);
    EXPECT_EQ(choice::kPower.StoredAt(2), 3);
    EXPECT_EQ(choice::kAnalogBclMode.StoredAt(0), 1);
    EXPECT_EQ(choice::kPoliteMode.StoredAt(0), 4);
    EXPECT_EQ(choice::kColorCode.StoredAt(16), 17);
    EXPECT_EQ(choice::BandWidthForMode(choice::kModeAnalog), 2u);
    EXPECT_EQ(choice::BandWidthForMode(choice::kModeMixedB), 3u);
}

TEST_F(ChannelRecordTest, ChoiceSettersWriteOnlyTheirBits) {
    const ChannelRecord channel(image_, 3, 5);
    const auto at = L::Address(3, 5);
    channel.SetChannelMode(choice::kModeAnalog);
    EXPECT_EQ(image_[at + 0x14], 0xFE);  // bits 0-2 := 6
    channel.SetPower(0);
    // SetPower(0) stores 1 in bits 3–4: 0xFE & ~0x18 = 0xE6, then | 1 << 3 = 0xEE.
    EXPECT_EQ(image_[at + 0x14], 0xEE);  // bits 3-4 := 1
    channel.SetPoliteMode(0);
    EXPECT_EQ(image_[at + 0x19], 0xF3);  // bits 2-4 := 4
    channel.SetAnalogBclMode(0);
    EXPECT_EQ(image_[at + 0x19], 0xF1);  // bits 0-1 := 1
    EXPECT_EQ(channel.ChannelMode(), choice::kModeAnalog);
    EXPECT_EQ(channel.Power(), 0);
}

TEST_F(ChannelRecordTest, ReferencesOutsideTheirRangeReadAsNone) {
    const ChannelRecord channel(image_, 1, 1);
    const auto at = L::Address(1, 1);
    struct Case {
        std::size_t offset;
        std::uint8_t stored;
        int number;
    };
    for (const auto& c : std::vector<Case>{{0x18, 200, 200},
                                           {0x18, 201, 0},
                                           {0x18, 0, 0},
                                           {0x1A, 16, 16},
                                           {0x1A, 17, 0},
                                           {0x1C, 0xFF, 0}}) {
        image_[at + c.offset] = c.stored;
        // Contacts read up to 200 and scan lists up to 16. Above that, and for 0 or 0xFF, the
        // reference reads as none, which is 0.
        const int read = c.offset == 0x18   ? channel.Reference<L::TxContact>()
                         : c.offset == 0x1A ? channel.Reference<L::ScanList>()
                                            : channel.Reference<L::EncryptList>();
        EXPECT_EQ(read, c.number) << "offset " << c.offset << " stored " << int(c.stored);
    }
    // Setting none (0) or a number past the range writes 0xFF, while a contact in range is stored
    // as its own number.
    channel.SetReference<L::RxGroupList>(0);
    EXPECT_EQ(image_[at + 0x17], 0xFF);
    channel.SetReference<L::RxGroupList>(17);  // no such group list
    EXPECT_EQ(image_[at + 0x17], 0xFF);
    channel.SetReference<L::TxContact>(150);
    EXPECT_EQ(image_[at + 0x18], 150);
}

TEST_F(ChannelRecordTest, TonesCarryTheirCoefficientsInTheirOwnSlots) {
    const ChannelRecord channel(image_, 1, 1);
    const auto at = L::Address(1, 1);
    channel.SetTone(ChannelDirection::Tx, "67.0");
    // The Tx tone takes bytes 0x0A and 0x0B, and its two coefficients are read through their own
    // fields.
    EXPECT_EQ(image_[at + 0x0A], 0x70);
    EXPECT_EQ(image_[at + 0x0B], 0x06);
    EXPECT_EQ(channel.Get<L::TxToneCoefficientA>(), 144u);
    EXPECT_EQ(channel.Get<L::TxToneCoefficientB>(), 1157u);
    // The receive side is untouched.
    for (std::size_t offset : {0x08u, 0x09u, 0x0Cu, 0x0Du, 0x0Eu, 0x0Fu}) {
        EXPECT_EQ(image_[at + offset], 0xFF) << offset;
    }
    // With the Rx tone bytes erased, Tone returns the fallback text it is given.
    EXPECT_EQ(channel.Tone(ChannelDirection::Rx, "None"), "None");
    channel.SetTone(ChannelDirection::Rx, "D023N");
    EXPECT_EQ(channel.Tone(ChannelDirection::Rx, "None"), "D023N");
    EXPECT_EQ(channel.Get<L::RxToneCoefficientA>(), 288u);
}

TEST_F(ChannelRecordTest, DefaultsOfAFreshRecord) {
    const ChannelRecord channel(image_, 1, 1);
    channel.WriteDefaults("400.00000");
    const auto at = L::Address(1, 1);
    // WriteDefaults sets the first 0x1D bytes, the first eight holding the frequency given as its
    // argument.
    const std::vector<std::uint8_t> head(image_.begin() + at, image_.begin() + at + 0x1D);
    EXPECT_EQ(head, (std::vector<std::uint8_t>{
                        0x00, 0x00, 0x00, 0x40, 0x00, 0x00, 0x00, 0x40,  // frequencies
                        0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,  // tones, coefficients
                        0xFF, 0xFF, 0xFF, 0xFF,                          //
                        0x7F, 0x01, 0x01, 0x01, 0x01, 0xDF, 0xFF, 0xFF, 0xFF}));
    // Name untouched, the three sequence references none, the radio's four bytes untouched.
    for (std::size_t offset = 0x1D; offset < 0x40; ++offset) {
        EXPECT_EQ(image_[at + offset], 0xFF) << offset;
    }
    // Bits 1-7 of the channel type byte keep their value.
    image_[at + 0x1B] = 0x00;
    channel.WriteDefaults("400.00000");
    EXPECT_EQ(image_[at + 0x1B], 0x01);
}

TEST_F(ChannelRecordTest, ZoneMemberBytes) {
    const ZoneRecord zone(image_, 2);
    // Member n is stored at offset n − 1, so member 16 lies at byte 15. Members alone do not make
    // a zone exist; a name at offset 0x11 does.
    zone.SetMember(16, 16);
    EXPECT_EQ(image_[ZoneLayout::Address(2) + 15], 16);
    EXPECT_EQ(zone.Member(16), 16);
    EXPECT_FALSE(zone.Exists());
    zone.SetName("North");
    EXPECT_TRUE(zone.Exists());
    EXPECT_EQ(image_[ZoneLayout::Address(2) + 0x11], 'N');
}

}  // namespace
}  // namespace vorn
