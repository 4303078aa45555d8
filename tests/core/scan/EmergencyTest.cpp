/*
 * Tests the digital and analog emergency records and the helpers built on them. The checks cover
 * new-document bytes, the packed emergency ID, which settings are enabled, the revert channel
 * choices for each side and how a stale revert channel is cleared when selected, and the emergency
 * ID list built from contacts. EmergencyTest lays out channels through ChannelAreaFixture and
 * builds a fresh record view from the image on every call, so each check sees what the previous
 * call wrote. EmergencyIdTest writes contact records directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/record/RecordView.h"
#include "core/sections/channel/ChannelRecord.h"
#include "core/sections/contact/ContactLayout.h"
#include "core/sections/digital/DigitalBasicSettingsLayout.h"
#include "core/sections/emergency/AnalogEmergencyRecord.h"
#include "core/sections/emergency/DigitalEmergencyRecord.h"
#include "core/sections/emergency/EmergencyIdList.h"
#include "core/sections/emergency/RevertChannelList.h"
#include "tests/core/ChannelAreaFixture.h"
#include "tests/core/FieldContract.h"
#include "tests/core/scan/ScanTestSupport.h"

namespace vorn::test {
namespace {

using D = DigitalEmergencyLayout;
using A = AnalogEmergencyLayout;

using EmergencyLayouts = ::testing::Types<DigitalEmergencyLayout, AnalogEmergencyLayout>;
// Runs the shared FieldContract typed tests over both emergency layouts.
INSTANTIATE_TYPED_TEST_SUITE_P(Emergency, FieldContract, EmergencyLayouts);

class EmergencyTest : public ChannelAreaFixture {
protected:
    int ZoneCount() { return app_.ZoneCount(); }
    // The digital record takes the zone count, which it uses to read revert zones beyond that
    // count as none.
    DigitalEmergencyRecord Digital() { return DigitalEmergencyRecord(Image(), ZoneCount()); }
    AnalogEmergencyRecord Analog() { return AnalogEmergencyRecord(Image()); }

    // Channel modes 0..3 on channels 1..4 of zone 1.
    void OneChannelPerMode() {
        Layout({4});
        for (int mode = 0; mode < 4; ++mode) {
            // Channel n gets mode n - 1. The tests below rely on modes 1 and 3 (channels 2 and 4)
            // going to the digital side and modes 0 and 2 (channels 1 and 3) going to the analog
            // side.
            ChannelRecord(Image(), 1, mode + 1).SetChannelMode(mode);
        }
    }
    // Keeps only the positions, so choice lists can be compared without their texts.
    static std::vector<ChannelPosition> Positions(const std::vector<ChannelChoice>& choices) {
        std::vector<ChannelPosition> positions;
        for (const auto& choice : choices) positions.push_back(choice.position);
        return positions;
    }
};

TEST_F(EmergencyTest, NewDocumentBytes) {
    // Type off (3), mode 0, revert off, bits 5-7 untouched; revert channel byte not written.
    EXPECT_EQ(
        BytesAt(Image(), 0x4C10, 10),
        (std::vector<std::uint8_t>{0xE3, 0x01, 0x0A, 0x0A, 0x01, 0xFF, 0x10, 0x00, 0x00, 0x10}));
    // Every switch off (stored 1), cycle mode 3; revert zone and channel not written.
    EXPECT_EQ(BytesAt(Image(), 0x7140, 8),
              (std::vector<std::uint8_t>{0xFF, 0x01, 0x0A, 0x0A, 0xFF, 0xFF, 0x0A, 0x01}));
    EXPECT_EQ(Digital().EmergencyId(), "1000001");
    EXPECT_EQ(Analog().AlarmToneTimeMs(), 1000);
    EXPECT_EQ(Analog().EncodeSequencePosition(), 0);
    EXPECT_EQ(Analog().Get<A::SecretAlarm>(), 0u);
}

TEST_F(EmergencyTest, EmergencyIdIsSevenDigitsOfPackedBcd) {
    // The seven digits fill the first seven nibbles of the four bytes. So "12" becomes 0000012,
    // packed as 00 00 01 20 with the eighth nibble 0.
    Digital().SetEmergencyId("12");
    EXPECT_EQ(BytesAt(Image(), 0x4C16, 4), (std::vector<std::uint8_t>{0x00, 0x00, 0x01, 0x20}));
    const std::vector<std::uint8_t> damaged = {0x1A, 0xFF, 0xFF, 0xFF};
    std::copy(damaged.begin(), damaged.end(), Image().begin() + 0x4C16);
    // Bytes that are not decimal nibbles read back as 1000000.
    EXPECT_EQ(Digital().EmergencyId(), "1000000");
}

TEST_F(EmergencyTest, EnablingFollowsTypeModeAndRevertSwitch) {
    EXPECT_EQ(Digital().Enabling(), DigitalEmergencyEnabling{});  // type off
    // Type 0 switches the emergency on. With mode 1 and revert off, the third and fifth flags stay
    // off; mode 2 with revert on sets all five.
    Digital().Set<D::EmergencyType>(0);
    Digital().Set<D::EmergencyMode>(1);
    EXPECT_EQ(Digital().Enabling(), (DigitalEmergencyEnabling{true, true, false, true, false}));
    Digital().Set<D::EmergencyMode>(2);
    Digital().Set<D::RevertEnabled>(1);
    EXPECT_EQ(Digital().Enabling(), (DigitalEmergencyEnabling{true, true, true, true, true}));
}

TEST_F(EmergencyTest, RevertChoicesSuitTheSide) {
    OneChannelPerMode();
    // Each side is offered only the channels whose mode suits it, in channel order.
    EXPECT_EQ(Positions(RevertChannelChoices(Image(), ZoneCount(), EmergencySide::Digital)),
              (std::vector<ChannelPosition>{{1, 2}, {1, 4}}));
    EXPECT_EQ(Positions(RevertChannelChoices(Image(), ZoneCount(), EmergencySide::Analog)),
              (std::vector<ChannelPosition>{{1, 1}, {1, 3}}));
    // A choice text names its zone and channel, as in Zone 1:Channel 2.
    EXPECT_EQ(RevertChannelChoices(Image(), ZoneCount(), EmergencySide::Digital)[0].text,
              "Zone 1:Channel 2");
}

TEST_F(EmergencyTest, AChannelWithoutAModeIsOfferedToNeitherSide) {
    OneChannelPerMode();
    ChannelRecord(Image(), 1, 1).Set<ChannelLayout::ChannelMode>(1);  // stored 0..3: no mode
    for (auto side : {EmergencySide::Digital, EmergencySide::Analog}) {
        for (const auto position : Positions(RevertChannelChoices(Image(), ZoneCount(), side))) {
            EXPECT_NE(position, (ChannelPosition{1, 1}));
        }
    }
}

TEST_F(EmergencyTest, TheStoredRevertChannelIsSelected) {
    OneChannelPerMode();
    Digital().Set<D::RevertEnabled>(1);
    Digital().SetRevert({1, 4});
    const auto choices = RevertChannelChoices(Image(), ZoneCount(), EmergencySide::Digital);
    // The selection is an index into choices. Channel 4 is the second digital choice, so the entry
    // is 1, nothing is reset, and the revert switch stays on.
    const auto selection =
        SelectRevertChannel(Image(), ZoneCount(), EmergencySide::Digital, choices);
    EXPECT_EQ(selection.entry, 1);
    EXPECT_FALSE(selection.reset);
    EXPECT_EQ(Digital().Get<D::RevertEnabled>(), 1u);
}

TEST_F(EmergencyTest, ARevertChannelThatBecameAnalogIsCleared) {
    OneChannelPerMode();
    Digital().Set<D::RevertEnabled>(1);
    Digital().SetRevert({1, 4});
    // Mode 2 takes channel 4 out of the digital choices. Selecting then reports entry -1, turns
    // the revert switch off, and writes 0 into both the zone byte and the channel byte.
    ChannelRecord(Image(), 1, 4).SetChannelMode(2);
    const auto choices = RevertChannelChoices(Image(), ZoneCount(), EmergencySide::Digital);
    const auto selection =
        SelectRevertChannel(Image(), ZoneCount(), EmergencySide::Digital, choices);
    EXPECT_TRUE(selection.reset);
    EXPECT_EQ(selection.entry, -1);
    EXPECT_EQ(Digital().Get<D::RevertEnabled>(), 0u);
    EXPECT_EQ(Digital().Revert(), (ChannelPosition{0, 0}));
    EXPECT_EQ(Image()[0x4C14], 0);
    EXPECT_EQ(Image()[0x4C15], 0);
}

TEST_F(EmergencyTest, AnAnalogRevertChannelThatBecameMixedDigitalIsCleared) {
    OneChannelPerMode();
    Analog().Set<A::RevertEnabled>(1);
    Analog().SetRevert({1, 3});
    // Mode 1 moves channel 3 to the digital side, so the stored analog revert channel is cleared.
    ChannelRecord(Image(), 1, 3).SetChannelMode(1);
    const auto choices = RevertChannelChoices(Image(), ZoneCount(), EmergencySide::Analog);
    EXPECT_TRUE(SelectRevertChannel(Image(), ZoneCount(), EmergencySide::Analog, choices).reset);
    EXPECT_EQ(Image()[0x7140] & 0x08, 0x08);  // inverted: 1 = off
    EXPECT_EQ(Analog().Revert(), (ChannelPosition{0, 0}));
}

TEST_F(EmergencyTest, ARevertChannelOfNoneIsClearedWithoutLookingBeforeTheChannels) {
    // Zone 1 with channel "none" would address the record before zone 1 channel 1, which lies in
    // the zone area; make its mode byte look digital.
    Image()[image_map::kChannels - ChannelLayout::kSize + 0x14] = 0x07;
    Digital().Set<D::RevertEnabled>(1);
    // Zone 1 with channel 0 names no channel, so the reset must come from the zero channel itself
    // and not from the planted mode byte.
    Digital().SetRevert({1, 0});
    const auto choices = RevertChannelChoices(Image(), ZoneCount(), EmergencySide::Digital);
    EXPECT_TRUE(SelectRevertChannel(Image(), ZoneCount(), EmergencySide::Digital, choices).reset);
    EXPECT_EQ(Digital().Get<D::RevertEnabled>(), 0u);
}

TEST_F(EmergencyTest, ChoosingARevertChannelStoresItAndLeavesTheSwitch) {
    OneChannelPerMode();
    // Choosing stores the position but leaves the revert switch off. Passing nullopt stores 0,0.
    ChooseRevertChannel(Image(), ZoneCount(), EmergencySide::Analog, ChannelPosition{1, 3});
    EXPECT_EQ(Analog().Revert(), (ChannelPosition{1, 3}));
    EXPECT_EQ(Analog().Get<A::RevertEnabled>(), 0u);
    ChooseRevertChannel(Image(), ZoneCount(), EmergencySide::Analog, std::nullopt);
    EXPECT_EQ(Analog().Revert(), (ChannelPosition{0, 0}));
}

TEST_F(EmergencyTest, DigitalRevertZoneBeyondTheZoneCountReadsAsNone) {
    // Zone 17 is beyond the fixture's zone count, so the zone reads as 0 while the channel byte 3
    // is kept.
    Image()[0x4C14] = 17;
    Image()[0x4C15] = 3;
    EXPECT_EQ(Digital().Revert(), (ChannelPosition{0, 3}));
}

TEST_F(EmergencyTest, AlarmToneTimeIsStoredInTenthsOfASecond) {
    struct Case {
        int typed;
        std::uint32_t stored;
    };
    // Milliseconds are divided by 100 and held in 1..63. So 6330 gives 63, 150 gives 1, 50 is
    // raised to 1 and 100000 is lowered to 63, and the stored 63 reads back as 6300.
    for (const Case c : {Case{6330, 63}, {1000, 10}, {150, 1}, {50, 1}, {100000, 63}}) {
        Analog().SetAlarmToneTimeMs(c.typed);
        EXPECT_EQ(Image()[0x7146], c.stored) << c.typed;
    }
    EXPECT_EQ(Analog().AlarmToneTimeMs(), 6300);
}

TEST_F(EmergencyTest, EncodeSequenceIsChosenByPosition) {
    // The stored byte is the position plus one, so position 15 stores 16 and a new document's
    // stored 1 is position 0. A stored 0xFF reads as -1.
    Analog().SetEncodeSequencePosition(15);
    EXPECT_EQ(Image()[0x7147], 16);
    Image()[0x7147] = 0xFF;
    EXPECT_EQ(Analog().EncodeSequencePosition(), -1);
}

// Contacts are written directly so that each case shows the slots it needs.
class EmergencyIdTest : public DocumentFixture {
protected:
    // The contact's index field is n unless index is given. An index of 0 makes the slot count as
    // free, and free slots are not offered.
    void Contact(int n, const std::string& name, const std::string& id, int index = -1) {
        RecordView<ContactLayout> contact(Image(), ContactLayout::Address(n));
        contact.Set<ContactLayout::ContactIndex>(static_cast<std::uint32_t>(index < 0 ? n : index));
        contact.Set<ContactLayout::CallId>(id);
        contact.Set<ContactLayout::ContactName>(name);
    }
    void GroupCallStart(const std::string& id) {
        // Decides which contacts count as group contacts. With 2000000, the new document's contact
        // no longer counts; with 0000000, every ID counts.
        RecordView<DigitalBasicSettingsLayout>(Image(), DigitalBasicSettingsLayout::Address())
            .Set<DigitalBasicSettingsLayout::GroupCallStartId>(id);
    }
    std::string StoredId() { return DigitalEmergencyRecord(Image(), 2).EmergencyId(); }
    void StoreId(const std::string& id) { DigitalEmergencyRecord(Image(), 2).SetEmergencyId(id); }
};

TEST_F(EmergencyIdTest, NewDocumentOffersItsGroupContact) {
    const auto list = BuildEmergencyIdList(Image());
    // The one group contact of a new document is listed by name and selected, and its ID stays
    // stored.
    EXPECT_EQ(list.entries, (std::vector<std::string>{"Contact 1"}));
    EXPECT_EQ(list.selection, 0);
    EXPECT_EQ(StoredId(), "1000001");
}

TEST_F(EmergencyIdTest, WithoutGroupContactsTheGroupCallStartIdStandsIn) {
    GroupCallStart("2000000");
    const auto list = BuildEmergencyIdList(Image());
    EXPECT_EQ(list.entries, (std::vector<std::string>{"2000000"}));
    EXPECT_EQ(list.selection, 0);
    EXPECT_EQ(StoredId(), "2000000");
    // Choosing the stand-in keeps that ID instead of storing zeros.
    ChooseEmergencyId(Image(), "2000000");
    EXPECT_EQ(StoredId(), "2000000");
}

TEST_F(EmergencyIdTest, AnIdThatNoContactCarriesBecomesTheFirstGroupContacts) {
    Contact(2, "Private", "0000100");
    Contact(3, "Dispatch", "1000300");
    // Private's ID does not make it a group contact. The stored 1234567 matches no contact, so
    // building the list selects the first entry and rewrites the stored ID to 1000001.
    StoreId("1234567");
    const auto list = BuildEmergencyIdList(Image());
    EXPECT_EQ(list.entries, (std::vector<std::string>{"Contact 1", "Dispatch"}));
    EXPECT_EQ(list.selection, 0);
    EXPECT_EQ(StoredId(), "1000001");
}

TEST_F(EmergencyIdTest, TheContactCarryingTheIdIsSelectedNotOneWhoseNameBeginsTheSame) {
    Contact(2, "Bob2", "1000002");
    Contact(3, "Bob", "1000003");
    // Matching goes by ID, so Bob, the third entry after Contact 1 and Bob2, is selected even
    // though Bob2's name begins with Bob.
    StoreId("1000003");
    const auto list = BuildEmergencyIdList(Image());
    EXPECT_EQ(list.selection, 2);
    EXPECT_EQ(StoredId(), "1000003");
}

TEST_F(EmergencyIdTest, FreeSlotsAreNotOffered) {
    GroupCallStart("0000000");  // every ID qualifies, erased slots too
    Contact(5, "Leftover", "1000005", 0);
    const auto list = BuildEmergencyIdList(Image());
    EXPECT_EQ(list.entries, (std::vector<std::string>{"Contact 1"}));
}

TEST_F(EmergencyIdTest, ChoosingANameStoresTheLowerNumberedContactsId) {
    Contact(2, "Twin", "1000002");
    Contact(3, "Twin", "1000003");
    // Two contacts share the name, so the ID of the lower-numbered one is stored. An unknown name
    // stores seven zeros.
    ChooseEmergencyId(Image(), "Twin");
    EXPECT_EQ(StoredId(), "1000002");
    ChooseEmergencyId(Image(), "Nobody");
    EXPECT_EQ(StoredId(), "0000000");
}

}  // namespace
}  // namespace vorn::test
