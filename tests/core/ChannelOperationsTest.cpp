/*
 * Tests the channel edits on a fixture image: adding, deleting, renaming and pasting. Each call
 * either succeeds and names the position to show next, or fails and leaves every byte as it was.
 * Deleting shifts the later records of the zone down, zeroes the freed last slot and renumbers the
 * zone and channel pairs held in scan lists and the two emergency revert records. The last test
 * fills the image with random bytes and checks that no call, for any zone and channel asked,
 * writes outside the ranges those operations own.
 */
#include "core/sections/channel/ChannelOperations.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "core/sections/channel/ChannelLayout.h"
#include "core/sections/channel/ChannelRecord.h"
#include "core/sections/emergency/AnalogEmergencyLayout.h"
#include "core/sections/emergency/DigitalEmergencyLayout.h"
#include "tests/core/ChannelAreaFixture.h"

namespace vorn {
namespace {

using L = ChannelLayout;
using ChannelOperationsTest = test::ChannelAreaFixture;

TEST_F(ChannelOperationsTest, AddChannelTakesTheSmallestNumberUnusedInTheZone) {
    Layout({2});
    // After the rename the zone holds Channel 1 and Channel 3, so the new third channel gets the
    // smallest unused name, Channel 2, while its position and its zone member byte are 3.
    ASSERT_TRUE(RenameChannel(Document(), 1, 2, "Channel 3"));
    const auto added = AddChannel(Document(), 1);
    ASSERT_TRUE(added.outcome);
    EXPECT_EQ(added.next->zone, 1);
    EXPECT_EQ(added.next->channel, 3);
    EXPECT_EQ(NameOf(1, 3), "Channel 2");
    EXPECT_EQ(ZoneRecord(Image(), 1).Member(3), 3);
}

TEST_F(ChannelOperationsTest, AZoneHoldsAtMostSixteenChannels) {
    // Layout names the sixteenth channel Channel 16. A full zone and a zone that does not exist
    // both refuse the add and leave the image unchanged.
    Layout({16});
    EXPECT_EQ(NameOf(1, 16), "Channel 16");
    EXPECT_FALSE(CanAddChannel(Document(), 1));
    const auto before = Image();
    EXPECT_FALSE(AddChannel(Document(), 1).outcome);
    EXPECT_FALSE(AddChannel(Document(), 2).outcome);  // no zone 2
    EXPECT_EQ(Image(), before);
}

TEST_F(ChannelOperationsTest, DeleteChannelClosesTheGapAndZeroesTheLastPosition) {
    Layout({3, 3});
    Name(1, 3, "Third");
    // Channel 3 carries a name and a field value, so the test can see that the whole record moves
    // into position 2, not only its name.
    ChannelRecord(Image(), 1, 3).Set<L::PttOnCode>(9);
    const auto deleted = DeleteChannel(Document(), 1, 2);
    ASSERT_TRUE(deleted.outcome);
    EXPECT_EQ(deleted.next->channel, 2);
    EXPECT_EQ(NameOf(1, 2), "Third");
    EXPECT_EQ(ChannelRecord(Image(), 1, 2).Get<L::PttOnCode>(), 9u);
    EXPECT_EQ(CountChannels(Image(), 1), 2);
    // The freed sixteenth slot of zone 1, from Address(1, 16) up to zone 2's first record, is all
    // zero bytes.
    for (std::size_t at = L::Address(1, 16); at < L::Address(2, 1); ++at) {
        ASSERT_EQ(Image()[at], 0) << at;
    }
    EXPECT_EQ(CountChannels(Image(), 2), 3);
    // The zone's member bytes stay as they were.
    EXPECT_EQ(ZoneRecord(Image(), 1).Member(3), 3);
}

TEST_F(ChannelOperationsTest, DeleteChannelRenumbersScanListsAndEmergencies) {
    Layout({4, 4});
    NameScanList(1, "Scan 1");
    // Zone 1, channel 2 is deleted below. Pairs pointing at it must go, pairs above it in zone 1
    // move down by one, and zone 2 pairs stay.
    SetMembers(1, {{1, 1}, {1, 2}, {2, 3}, {1, 3}, {1, 4}});
    SetPriority1(1, {1, 2});
    SetDesignated(1, {1, 4});
    // Every list is processed, named or not.
    SetMembers(5, {{1, 3}});
    SetPriority1(5, {2, 3});

    RecordView<DigitalEmergencyLayout> digital(Image(), DigitalEmergencyLayout::Address());
    digital.Set<DigitalEmergencyLayout::RevertEnabled>(1);
    digital.Set<DigitalEmergencyLayout::RevertZone>(1);
    digital.Set<DigitalEmergencyLayout::RevertChannel>(2);
    RecordView<AnalogEmergencyLayout> analog(Image(), AnalogEmergencyLayout::Address());
    analog.Set<AnalogEmergencyLayout::RevertEnabled>(1);
    analog.Set<AnalogEmergencyLayout::RevertZone>(1);
    analog.Set<AnalogEmergencyLayout::RevertChannel>(4);

    const auto deleted = DeleteChannel(Document(), 1, 2);
    ASSERT_TRUE(deleted.outcome);

    // The (1, 2) member is dropped and the rest close up: (1, 3) and (1, 4) become (1, 2) and (1,
    // 3). A priority pointing at the deleted channel becomes (0, 0), and the designated (1, 4)
    // becomes (1, 3).
    EXPECT_EQ(Members(1), Closed({{1, 1}, {2, 3}, {1, 2}, {1, 3}}));
    EXPECT_EQ(Priority1(1), (Pair{0, 0}));
    EXPECT_EQ(Designated(1), (Pair{1, 3}));
    EXPECT_EQ(Members(5), Closed({{1, 2}}));
    EXPECT_EQ(Priority1(5), (Pair{2, 3}));

    // The digital revert pointed at the deleted channel, so all three of its fields are cleared.
    // The analog one pointed above it, and only its channel drops from 4 to 3.
    EXPECT_EQ(digital.Get<DigitalEmergencyLayout::RevertEnabled>(), 0u);
    EXPECT_EQ(digital.Get<DigitalEmergencyLayout::RevertZone>(), 0u);
    EXPECT_EQ(digital.Get<DigitalEmergencyLayout::RevertChannel>(), 0u);
    EXPECT_EQ(analog.Get<AnalogEmergencyLayout::RevertEnabled>(), 1u);
    EXPECT_EQ(analog.Get<AnalogEmergencyLayout::RevertZone>(), 1u);
    EXPECT_EQ(analog.Get<AnalogEmergencyLayout::RevertChannel>(), 3u);
}

TEST_F(ChannelOperationsTest, PairsThatAreNoChannelAreLeftAlone) {
    Layout({3});
    // An erased list and an erased emergency revert channel (0xFF) are not "above" anything.
    SetMembers(2, {});
    auto members = Scan(2).BytesOf<ScanListLayout::ScanMembers>();
    std::fill(members.begin(), members.end(), 0xFF);
    RecordView<DigitalEmergencyLayout> digital(Image(), DigitalEmergencyLayout::Address());
    digital.Set<DigitalEmergencyLayout::RevertZone>(1);
    digital.Set<DigitalEmergencyLayout::RevertChannel>(0xFF);
    const auto scanBefore = Scan(2).Bytes();
    const std::vector<std::uint8_t> before(scanBefore.begin(), scanBefore.end());

    // Deleting channel 1 of zone 1 would move any zone 1 pair above 1 down; the 0xFF bytes must
    // come back unchanged.
    const auto deleted = DeleteChannel(Document(), 1, 1);
    ASSERT_TRUE(deleted.outcome);
    const auto scanAfter = Scan(2).Bytes();
    EXPECT_EQ(std::vector<std::uint8_t>(scanAfter.begin(), scanAfter.end()), before);
    EXPECT_EQ(digital.Get<DigitalEmergencyLayout::RevertChannel>(), 0xFFu);
}

TEST_F(ChannelOperationsTest, DeleteTheLastChannelShowsTheOneBeforeIt) {
    Layout({3});
    EXPECT_EQ(DeleteChannel(Document(), 1, 3).next->channel, 2);
}

TEST_F(ChannelOperationsTest, TheOnlyChannelCannotBeDeleted) {
    EXPECT_FALSE(CanDeleteChannel(Document(), 1));
    EXPECT_FALSE(DeleteChannel(Document(), 1, 1).outcome);
    EXPECT_EQ(NameOf(1, 1), "Channel 1");
    // Positions that hold no channel.
    Layout({2});
    const auto before = Image();
    // Position 3 past the zone's two channels, channel 0, the missing zone 2 and zone 0 each fail
    // without writing.
    for (const auto& [zone, channel] : std::vector<Pair>{{1, 3}, {1, 0}, {2, 1}, {0, 1}}) {
        EXPECT_FALSE(DeleteChannel(Document(), zone, channel).outcome) << zone << "," << channel;
    }
    EXPECT_EQ(Image(), before);
}

TEST_F(ChannelOperationsTest, ChannelNamesAreUniqueAcrossAllZones) {
    // The current zone has fewer channels than the zone holding the name: it is still found.
    Layout({1, 5});
    Name(2, 5, "Harbour");
    // Zone 1 has one channel and the name sits in zone 2's fifth, so the search covers each zone's
    // own count rather than the current zone's.
    const auto refused = RenameChannel(Document(), 1, 1, "Harbour");
    EXPECT_FALSE(refused);
    EXPECT_EQ(refused.messageKey, "IDS_EXIST_NAME");
    EXPECT_EQ(NameOf(1, 1), "Channel 1");

    EXPECT_TRUE(RenameChannel(Document(), 2, 5, "Harbour"));  // its own name
    EXPECT_FALSE(RenameChannel(Document(), 1, 1, ""));
    EXPECT_TRUE(RenameChannel(Document(), 1, 1, "Quay"));
    EXPECT_EQ(NameOf(1, 1), "Quay");
}

TEST_F(ChannelOperationsTest, PasteCopiesEveryFieldButTheName) {
    Layout({2, 1});
    const ChannelRecord source(Image(), 1, 1);
    source.SetFrequency(ChannelDirection::Rx, "438.00625");
    source.SetFrequency(ChannelDirection::Tx, "430.0125");
    source.SetTone(ChannelDirection::Rx, "67.0");
    source.SetTone(ChannelDirection::Tx, "D023N");
    // The coefficient is recomputed from the tone text, so the D023N value 288 reappears in the
    // target; ChannelRecordTest reads the same 288 for D023N.
    source.Set<L::TxToneCoefficientA>(0x1234);  // damaged: recomputed by the paste
    source.SetChannelMode(0);
    source.SetPower(1);
    source.Set<L::AutoScan>(1);
    source.SetColorCode(ChannelDirection::Rx, 5);
    source.Set<L::TxContact>(201);  // no such contact: becomes none
    source.SetReference<L::ScanList>(4);
    source.SetPoliteMode(1);
    source.Set<L::TailReversal>(0);
    source.SetReference<L::PttOffCode>(16);

    ASSERT_TRUE(CanPasteChannel(Document(), 1, 1, 2, 1));
    ASSERT_TRUE(PasteChannel(Document(), 1, 1, 2, 1));

    const ChannelRecord target(Image(), 2, 1);
    // The target keeps its own name, and each frequency reads back with six decimals.
    EXPECT_EQ(target.Name(), "Channel 1");
    EXPECT_EQ(target.Frequency(ChannelDirection::Rx), "438.006250");
    EXPECT_EQ(target.Frequency(ChannelDirection::Tx), "430.012500");
    EXPECT_EQ(target.Tone(ChannelDirection::Rx, ""), "67.0");
    EXPECT_EQ(target.Tone(ChannelDirection::Tx, ""), "D023N");
    EXPECT_EQ(target.Get<L::TxToneCoefficientA>(), 288u);
    EXPECT_EQ(target.ChannelMode(), 0);
    EXPECT_EQ(target.Power(), 1);
    EXPECT_EQ(target.Get<L::AutoScan>(), 1u);
    EXPECT_EQ(target.ColorCode(ChannelDirection::Rx), 5);
    // Contact 201 is past the highest contact that reads as a reference (200 in
    // ChannelRecordTest), so the target stores 0xFF.
    EXPECT_EQ(target.Get<L::TxContact>(), 0xFFu);
    EXPECT_EQ(target.Reference<L::ScanList>(), 4);
    EXPECT_EQ(target.PoliteMode(), 1);
    EXPECT_EQ(target.Get<L::TailReversal>(), 0u);
    EXPECT_EQ(target.Reference<L::PttOffCode>(), 16);
}

TEST_F(ChannelOperationsTest, PasteKeepsValuesThatHaveNoTextOfTheirOwn) {
    Layout({2});
    const ChannelRecord source(Image(), 1, 1);
    // An erased frequency and a mode value without a list position.
    auto rx = source.View().BytesOf<L::RxFrequency>();
    std::fill(rx.begin(), rx.end(), 0xFF);
    source.Set<L::ChannelMode>(2);
    // Erased frequency bytes and mode value 2, which kChannelMode maps to no position, arrive in
    // the target as the same raw bytes.
    ASSERT_TRUE(PasteChannel(Document(), 1, 1, 1, 2));
    const ChannelRecord target(Image(), 1, 2);
    const auto copied = target.View().BytesOf<L::RxFrequency>();
    EXPECT_EQ(std::vector<std::uint8_t>(copied.begin(), copied.end()),
              std::vector<std::uint8_t>(4, 0xFF));
    EXPECT_EQ(target.Get<L::ChannelMode>(), 2u);
}

TEST_F(ChannelOperationsTest, PasteNeedsTwoDifferentExistingChannels) {
    Layout({2});
    EXPECT_FALSE(CanPasteChannel(Document(), 1, 1, 1, 1));
    EXPECT_FALSE(PasteChannel(Document(), 1, 1, 1, 1));
    // (1, 3) does not exist, and the target (2, 1) fails because Layout made only one zone.
    EXPECT_FALSE(CanPasteChannel(Document(), 1, 3, 1, 1));  // the copied channel was deleted
    EXPECT_FALSE(CanPasteChannel(Document(), 1, 1, 2, 1));
}

// Any byte values at all: the operations stay inside the zone and channel area, the scan lists
// and the two emergency records, whatever positions they are asked for.
TEST_F(ChannelOperationsTest, ADamagedImageIsChangedOnlyWhereTheOperationsMayWrite) {
    std::mt19937 random(7);
    for (auto& byte : Image()) byte = static_cast<std::uint8_t>(random());
    // Zones 1 to 16 and their channels 1 to 12 get short names, so the calls below meet named
    // records as well as the numbers -1, 0, 17 and 255 that name no position.
    for (int z = 1; z <= 16; ++z) {
        ZoneRecord(Image(), z).SetName("Z" + std::to_string(z));
        for (int k = 1; k <= 12; ++k) Name(z, k, "C" + std::to_string(k));
    }
    const auto before = Image();
    // Every operation runs for every zone and channel pair; results are ignored, and only the
    // bytes written count.
    for (int zone : {-1, 0, 1, 5, 16, 17, 255}) {
        for (int channel : {-1, 0, 1, 12, 16, 17}) {
            DeleteChannel(Document(), zone, channel);
            AddChannel(Document(), zone);
            RenameChannel(Document(), zone, channel, "Renamed");
            PasteChannel(Document(), 1, 1, zone, channel);
        }
        DeleteZone(Document(), zone);
        AddZone(Document());
        RenameZone(Document(), zone, "Renamed");
    }
    // Channel records are 0x40 bytes apart (0x0980 − 0x0940 in ChannelRecordTest). Zone 1's first
    // record therefore lies at 0x0940 − 15 · 0x40 = 0x0580, and sixteen zones of sixteen records
    // end at 0x0580 + 0x4000 = 0x4580, the first range's end.
    const auto inside = [](std::size_t at) {
        return (at >= 0x0280 && at < 0x4580) || (at >= 0x4690 && at < 0x4C1A) ||
               (at >= 0x7140 && at < 0x7148);
    };
    for (std::size_t at = 0; at < kImageSize; ++at) {
        if (!inside(at)) {
            ASSERT_EQ(Image()[at], before[at]) << at;
        }
    }
}

}  // namespace
}  // namespace vorn
