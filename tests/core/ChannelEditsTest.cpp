/*
 * Tests how channel edits derive values. Committing a frequency clamps it to the band and snaps it
 * to the grid, and it sets the colour code of that direction from the frequency's position in its
 * 400 kHz block. Changing the channel mode sets the bandwidth, rederives colour codes and fills
 * missing tones for mixed modes. The edit fixture has no band table and works on channel 1 of zone
 * 1 through a ChannelRecord over the document's image.
 */
#include "core/sections/channel/ChannelEdits.h"

#include <gtest/gtest.h>

#include "core/sections/channel/ColorCode.h"
#include "tests/core/TestDocument.h"

namespace vorn {
namespace {

using L = ChannelLayout;
namespace choice = channel_choice;

// The cases count 6.25 kHz steps into a 400 kHz block, from 0 to 63. For example, 438.1 MHz is 100
// kHz past a block start, which is 16 steps, and 401.0 MHz is half a block in, which is 32 steps.
// A half step such as 438.003125 stays at 0, and "0" or empty input gives 0.
TEST(ColorCode, IsThePositionInsideThe400KilohertzBlock) {
    struct Case {
        const char* frequency;
        int code;
    };
    for (const auto& c : std::vector<Case>{{"438.000000", 0},
                                           {"438.006250", 1},
                                           {"438.003125", 0},
                                           {"438.100000", 16},
                                           {"462.562500", 26},
                                           {"439.993750", 63},
                                           {"401.000000", 32},
                                           {"0", 0},
                                           {"", 0}}) {
        EXPECT_EQ(ColorCodeForFrequency(c.frequency), c.code) << c.frequency;
    }
}

// Without a band table the limits are 100.00000 and 900.00000 MHz.
class ChannelEditsTest : public test::DocumentFixture {
protected:
    // An empty band table leaves the frequency limits at 100 and 900 MHz.
    ChannelEditsTest() : DocumentFixture("RM310", ""), channel_(Image(), 1, 1) {}
    ChannelRecord channel_;
};

// Frequencies above or below the limits become the limit they crossed. 438.006 is moved onto the
// grid as 438.006250. An empty entry keeps the previous value.
TEST_F(ChannelEditsTest, FrequencyBeyondTheBandBecomesTheCrossedLimit) {
    struct Case {
        const char* typed;
        const char* shown;
    };
    for (const auto& c : std::vector<Case>{{"999", "900.000000"},
                                           {"50", "100.000000"},
                                           {"438.006", "438.006250"},
                                           {"", "438.006250"}}) {
        EXPECT_EQ(CommitFrequency(Document(), channel_, ChannelDirection::Rx, c.typed), c.shown)
            << c.typed;
    }
    // The Tx direction was never committed in this test and still reads the lower limit.
    EXPECT_EQ(channel_.Frequency(ChannelDirection::Tx), "100.000000");
}

TEST_F(ChannelEditsTest, FrequencyCommitDerivesTheColourCode) {
    CommitFrequency(Document(), channel_, ChannelDirection::Rx, "438.1");
    EXPECT_EQ(channel_.ColorCode(ChannelDirection::Rx), 16);
    // The stored byte for colour code 16 is 17, one more than the code.
    EXPECT_EQ(Image()[L::Address(1, 1) + 0x15], 17);
    // The other direction keeps its own code.
    EXPECT_EQ(channel_.ColorCode(ChannelDirection::Tx), 0);
    // Committing the text the edit already shows changes nothing, not even a chosen code.
    channel_.SetColorCode(ChannelDirection::Rx, 5);
    // The entry repeats the value already stored, so even the hand-chosen code 5 survives.
    CommitFrequency(Document(), channel_, ChannelDirection::Rx, "438.100000");
    EXPECT_EQ(channel_.ColorCode(ChannelDirection::Rx), 5);
}

// A digital channel's tone list offers "none", but a mixed-mode list does not. Switching to a
// mixed mode therefore gives both tone fields a set value together with their coefficients.
TEST_F(ChannelEditsTest, MixedModesGiveToneslessChannels67Hertz) {
    ASSERT_EQ(channel_.ChannelMode(), choice::kModeDigital);
    EXPECT_TRUE(ToneListOffersNone(choice::kModeDigital));
    EXPECT_FALSE(ToneListOffersNone(choice::kModeMixedA));

    ASSERT_TRUE(ChangeChannelMode(channel_, choice::kModeMixedA));
    const auto at = L::Address(1, 1);
    for (std::size_t tone : {0x08u, 0x0Au}) {
        EXPECT_EQ(Image()[at + tone], 0x70);
        EXPECT_EQ(Image()[at + tone + 1], 0x06);
    }
    EXPECT_EQ(channel_.Get<L::RxToneCoefficientA>(), 144u);
    EXPECT_EQ(channel_.Get<L::TxToneCoefficientB>(), 1157u);
    // A tone that is already set is kept.
    channel_.SetTone(ChannelDirection::Rx, "D023N");
    // EnsureMixedModeTones returns false when it changes nothing, and an existing tone is left as
    // it is.
    EXPECT_FALSE(EnsureMixedModeTones(channel_));
    EXPECT_EQ(channel_.Tone(ChannelDirection::Rx, ""), "D023N");
}

// Analog gives bandwidth 2, while mixed and digital modes give 3. Switching to analog rederives
// the Tx colour code from 438.1 MHz as 16, replacing the 0 set by hand.
TEST_F(ChannelEditsTest, ModeChangeSetsBandWidthAndColourCodes) {
    CommitFrequency(Document(), channel_, ChannelDirection::Tx, "438.1");
    channel_.SetColorCode(ChannelDirection::Tx, 0);
    ASSERT_TRUE(ChangeChannelMode(channel_, choice::kModeAnalog));
    EXPECT_EQ(channel_.Get<L::BandWidth>(), 2u);
    EXPECT_EQ(channel_.ColorCode(ChannelDirection::Tx), 16);
    // Analog channels need no tone.
    EXPECT_EQ(channel_.Tone(ChannelDirection::Rx, ""), "");
    for (int mode : {choice::kModeMixedA, choice::kModeMixedB, choice::kModeDigital}) {
        ASSERT_TRUE(ChangeChannelMode(channel_, mode));
        EXPECT_EQ(channel_.Get<L::BandWidth>(), 3u) << mode;
        EXPECT_EQ(channel_.ChannelMode(), mode);
    }
    // Out-of-range modes 4 and -1 are rejected, and the whole image is compared to show that
    // nothing was written.
    const auto before = Image();
    EXPECT_FALSE(ChangeChannelMode(channel_, 4));
    EXPECT_FALSE(ChangeChannelMode(channel_, -1));
    EXPECT_EQ(Image(), before);
}

}  // namespace
}  // namespace vorn
