/*
 * Exercises adding, deleting and renaming zones in a document's codeplug image through the
 * channel-area fixture. Each operation returns an outcome that is false on refusal, may carry a
 * message key and lists the changed sections. Add and delete also give the zone and channel to
 * show next. Deletion is the involved case: later zones and their channels move down one, and zone
 * references in scan lists and emergency settings are renumbered or cleared.
 */
#include "core/sections/channel/ZoneOperations.h"

#include <gtest/gtest.h>

#include "core/sections/channel/ChannelLayout.h"
#include "core/sections/channel/ChannelRecord.h"
#include "core/sections/emergency/AnalogEmergencyLayout.h"
#include "core/sections/emergency/DigitalEmergencyLayout.h"
#include "tests/core/ChannelAreaFixture.h"

namespace vorn {
namespace {

using ZoneOperationsTest = test::ChannelAreaFixture;

TEST_F(ZoneOperationsTest, AddZoneTakesTheSmallestUnusedNumber) {
    Layout({1, 1});
    // Renaming zone 2 to "Zone 3" frees the name "Zone 2", so the zone added at position 3 takes
    // that name: names follow the smallest unused number, not the position.
    ASSERT_TRUE(RenameZone(Document(), 2, "Zone 3"));
    const auto added = AddZone(Document());
    ASSERT_TRUE(added.outcome);
    EXPECT_EQ(added.next->zone, 3);
    EXPECT_EQ(added.next->channel, 1);
    EXPECT_EQ(ZoneNameOf(Image(), 3), "Zone 2");
    EXPECT_EQ(NameOf(3, 1), "Channel 1");
    const ZoneRecord zone(Image(), 3);
    EXPECT_EQ(zone.Flag(), 1);
    EXPECT_EQ(zone.Member(1), 1);
    EXPECT_EQ(zone.Member(2), 0xFF);
    EXPECT_TRUE(added.outcome.changed.Has(SectionId::Zones));
}

TEST_F(ZoneOperationsTest, AddZoneStopsAtTheModelLimit) {
    // The default fixture model allows 16 zones. A new document has one zone, so 15 adds reach the
    // limit, and the next add is refused with no message key.
    for (int z = 2; z <= 16; ++z) ASSERT_TRUE(AddZone(Document()).outcome) << z;
    EXPECT_FALSE(CanAddZone(Document()));
    const auto refused = AddZone(Document());
    EXPECT_FALSE(refused.outcome);
    EXPECT_TRUE(refused.outcome.messageKey.empty());
}

class SmallModelZoneTest : public test::ChannelAreaFixture {
protected:
    SmallModelZoneTest() : ChannelAreaFixture("RM310") {}
};

TEST_F(SmallModelZoneTest, ZonesBeyondTheLimitAreNeitherCountedNorChanged) {
    // An image from a larger model: three named zones.
    ASSERT_TRUE(AddZone(Document()).outcome);
    // Zone 3 is written directly, past the RM310 limit of 2 zones, as CanAddZone being false after
    // one add shows.
    ZoneRecord(Image(), 3).SetName("Far");
    Name(3, 1, "Far channel");
    EXPECT_EQ(CountZones(Image(), app_.ZoneCount()), 2);
    EXPECT_FALSE(CanAddZone(Document()));
    EXPECT_FALSE(AddZone(Document()).outcome);

    // A scan member in zone 3 refers to a zone this model does not show: deleting zone 1 moves
    // zone 2 down but neither zone 3 nor that member.
    NameScanList(1, "Scan 1");
    // After zone 1 is deleted, the member in zone 2 becomes zone 1, while the one in zone 3 keeps
    // its number.
    SetMembers(1, {{3, 1}, {2, 1}});
    ASSERT_TRUE(DeleteZone(Document(), 1).outcome);
    EXPECT_EQ(ZoneNameOf(Image(), 1), "Zone 2");
    EXPECT_EQ(ZoneNameOf(Image(), 2), "");
    EXPECT_EQ(ZoneNameOf(Image(), 3), "Far");
    EXPECT_EQ(NameOf(3, 1), "Far channel");
    EXPECT_EQ(Members(1), Closed({{3, 1}, {1, 1}}));
}

// A band from 401 MHz: 401.000000 lies half-way into its 400 kHz block, colour code 32.
class OffsetBandTest : public test::ChannelAreaFixture {
protected:
    OffsetBandTest() : ChannelAreaFixture("RM430", "[FreqRange]\ndata0=04010470\n") {}
};

TEST_F(OffsetBandTest, AddedChannelsDeriveTheirColourCodesWhileTheNewDocumentKeepsDefaults) {
    EXPECT_EQ(Document().FormatBandLimit(0), "401.00000");
    // The new document's channel keeps colour code 0; only channels made by AddZone and AddChannel
    // get the derived 32.
    EXPECT_EQ(ChannelRecord(Image(), 1, 1).ColorCode(ChannelDirection::Rx), 0);
    ASSERT_TRUE(AddZone(Document()).outcome);
    ASSERT_TRUE(AddChannel(Document(), 1).outcome);
    // Zone 2 channel 1 comes from AddZone and zone 1 channel 2 from AddChannel. Both start at the
    // band's lower limit, shown to six decimals where the band limit shows five.
    for (const auto& [zone, channel] : {Pair{2, 1}, Pair{1, 2}}) {
        const ChannelRecord added(Image(), zone, channel);
        EXPECT_EQ(added.Frequency(ChannelDirection::Rx), "401.000000");
        EXPECT_EQ(added.ColorCode(ChannelDirection::Rx), 32);
        EXPECT_EQ(added.ColorCode(ChannelDirection::Tx), 32);
    }
}

TEST_F(ZoneOperationsTest, DeleteZoneMovesTheLaterZonesAndTheirChannelsDown) {
    // Zones of 1, 2 and 3 channels. Deleting zone 2 moves the old zone 3, named "Zone 3", into
    // position 2 with its three channels.
    Layout({1, 2, 3});
    Name(3, 3, "Third of three");
    const auto deleted = DeleteZone(Document(), 2);
    ASSERT_TRUE(deleted.outcome);
    EXPECT_EQ(deleted.next->zone, 2);
    EXPECT_EQ(deleted.next->channel, 1);
    EXPECT_EQ(ZoneNameOf(Image(), 2), "Zone 3");
    EXPECT_EQ(NameOf(2, 3), "Third of three");
    EXPECT_EQ(CountZones(Image(), 16), 2);
    EXPECT_EQ(CountChannels(Image(), 2), 3);
    // The last zone position and its channel block are zeros.
    for (std::size_t at = ZoneLayout::Address(16); at < ZoneLayout::Address(16) + 0x30; ++at) {
        // The vacated zone 16 record (0x30 bytes) and its channel block are filled with zeros, not
        // the 0xFF of unused records in a new document.
        ASSERT_EQ(Image()[at], 0) << at;
    }
    for (std::size_t at = ChannelLayout::ZoneBlockAddress(16); at < 0x4580; ++at) {
        ASSERT_EQ(Image()[at], 0) << at;
    }
}

TEST_F(ZoneOperationsTest, DeleteZoneRenumbersScanListsAndEmergencies) {
    Layout({2, 5, 5});
    NameScanList(1, "Scan 1");
    NameScanList(2, "Scan 2");
    SetPriority1(1, {3, 5});
    SetDesignated(1, {2, 4});
    SetPriority1(2, {1, 2});
    SetMembers(1, {{1, 1}, {2, 1}, {3, 2}, {2, 3}, {1, 2}});
    SetMembers(2, {{2, 5}});
    // List 3 is unnamed: its members are not processed, its references are.
    SetMembers(3, {{2, 1}, {3, 1}});
    // List 3's priority 1 is renumbered from {3,1} to {2,1}, while its members keep {2,1} and
    // {3,1}, because the list has no name.
    SetPriority1(3, {3, 1});

    RecordView<DigitalEmergencyLayout> digital(Image(), DigitalEmergencyLayout::Address());
    digital.Set<DigitalEmergencyLayout::RevertEnabled>(1);
    digital.Set<DigitalEmergencyLayout::RevertZone>(3);
    digital.Set<DigitalEmergencyLayout::RevertChannel>(4);
    RecordView<AnalogEmergencyLayout> analog(Image(), AnalogEmergencyLayout::Address());
    analog.Set<AnalogEmergencyLayout::RevertEnabled>(1);
    analog.Set<AnalogEmergencyLayout::RevertZone>(2);
    analog.Set<AnalogEmergencyLayout::RevertChannel>(2);

    // References to zone 2 are dropped or cleared, references to zone 3 become zone 2, and zone 1
    // is left alone. For example, list 1's members {1,1},{2,1},{3,2},{2,3},{1,2} become
    // {1,1},{2,2},{1,2}.
    const auto deleted = DeleteZone(Document(), 2);
    ASSERT_TRUE(deleted.outcome);

    EXPECT_EQ(Priority1(1), (Pair{2, 5}));
    EXPECT_EQ(Designated(1), (Pair{0, 0}));
    EXPECT_EQ(Priority1(2), (Pair{1, 2}));
    EXPECT_EQ(Members(1), Closed({{1, 1}, {2, 2}, {1, 2}}));
    EXPECT_EQ(Members(2), Closed({}));
    EXPECT_EQ(Members(3)[0], (Pair{2, 1}));
    EXPECT_EQ(Members(3)[1], (Pair{3, 1}));
    EXPECT_EQ(Priority1(3), (Pair{2, 1}));

    // The digital revert pointed at zone 3 and now points at zone 2, still enabled. The analog
    // revert pointed at the deleted zone and is cleared in all three fields.
    EXPECT_EQ(digital.Get<DigitalEmergencyLayout::RevertZone>(), 2u);
    EXPECT_EQ(digital.Get<DigitalEmergencyLayout::RevertChannel>(), 4u);
    EXPECT_EQ(digital.Get<DigitalEmergencyLayout::RevertEnabled>(), 1u);
    EXPECT_EQ(analog.Get<AnalogEmergencyLayout::RevertZone>(), 0u);
    EXPECT_EQ(analog.Get<AnalogEmergencyLayout::RevertChannel>(), 0u);
    EXPECT_EQ(analog.Get<AnalogEmergencyLayout::RevertEnabled>(), 0u);

    for (auto section : {SectionId::Zones, SectionId::Channels, SectionId::ScanLists,
                         SectionId::DigitalEmergency, SectionId::AnalogEmergency}) {
        EXPECT_TRUE(deleted.outcome.changed.Has(section));
    }
}

TEST_F(ZoneOperationsTest, DeletingTheRevertZoneTurnsTheDigitalRevertOff) {
    // Here the digital revert targets the deleted zone itself, so it is cleared the same way.
    Layout({1, 1});
    RecordView<DigitalEmergencyLayout> digital(Image(), DigitalEmergencyLayout::Address());
    digital.Set<DigitalEmergencyLayout::RevertEnabled>(1);
    digital.Set<DigitalEmergencyLayout::RevertZone>(2);
    digital.Set<DigitalEmergencyLayout::RevertChannel>(1);
    ASSERT_TRUE(DeleteZone(Document(), 2).outcome);
    EXPECT_EQ(digital.Get<DigitalEmergencyLayout::RevertEnabled>(), 0u);
    EXPECT_EQ(digital.Get<DigitalEmergencyLayout::RevertZone>(), 0u);
    EXPECT_EQ(digital.Get<DigitalEmergencyLayout::RevertChannel>(), 0u);
}

TEST_F(ZoneOperationsTest, DeleteTheLastZoneShowsTheOneBeforeIt) {
    Layout({1, 1, 1});
    // No zone moves into position 3, so the next zone shown is the one before it.
    const auto deleted = DeleteZone(Document(), 3);
    ASSERT_TRUE(deleted.outcome);
    EXPECT_EQ(deleted.next->zone, 2);
}

TEST_F(ZoneOperationsTest, DeleteIsRefusedForTheOnlyZoneAndForZonesThatDoNotExist) {
    EXPECT_FALSE(CanDeleteZone(Document()));
    EXPECT_FALSE(DeleteZone(Document(), 1).outcome);
    EXPECT_EQ(ZoneNameOf(Image(), 1), "Zone 1");
    Layout({1, 1});
    const auto two = Image();
    // 0, 3 (past the two zones), 17, -1 and 255 are all refused, and the image is compared byte
    // for byte with the copy taken before.
    for (int zone : {0, 3, 17, -1, 255}) EXPECT_FALSE(DeleteZone(Document(), zone).outcome) << zone;
    EXPECT_EQ(Image(), two);
}

TEST_F(ZoneOperationsTest, RenameRefusesANameAnotherZoneCarries) {
    Layout({1, 1});
    const auto refused = RenameZone(Document(), 2, "Zone 1");
    EXPECT_FALSE(refused);
    EXPECT_EQ(refused.messageKey, "IDS_EXIST_NAME");
    EXPECT_EQ(ZoneNameOf(Image(), 2), "Zone 2");

    // A zone may keep its own name. An empty name is refused without a message.
    EXPECT_TRUE(RenameZone(Document(), 2, "Zone 2"));  // its own name
    const auto empty = RenameZone(Document(), 2, "");
    EXPECT_FALSE(empty);
    EXPECT_TRUE(empty.messageKey.empty());
    EXPECT_EQ(ZoneNameOf(Image(), 2), "Zone 2");

    // A name longer than 14 characters is compared as it would be stored.
    ASSERT_TRUE(RenameZone(Document(), 1, "Mountain ridge"));
    // "Mountain ridge" is 14 characters, so "Mountain ridge west" cut to 14 clashes with zone 1.
    EXPECT_EQ(RenameZone(Document(), 2, "Mountain ridge west").messageKey, "IDS_EXIST_NAME");
    // A zone that does not exist cannot be named into existence behind a gap.
    EXPECT_FALSE(RenameZone(Document(), 5, "Elsewhere"));
    EXPECT_EQ(ZoneNameOf(Image(), 5), "");
}

}  // namespace
}  // namespace vorn
