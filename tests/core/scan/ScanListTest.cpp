/*
 * Tests scan lists: up to sixteen records of 0x58 bytes, each with settings, sixteen two-byte
 * member slots from 0x18 and a 14-character name from 0x38. The operations add, delete, rename and
 * paste lists, add and remove members, and pick reference channels, and helpers cover revert
 * channel, scan back time and dwell time. Deleting a list or removing its last member also
 * rewrites the scan list numbers stored in channel records, so those operations take the zone
 * limit and report the channels section as changed.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "core/sections/channel/ChannelRecord.h"
#include "core/sections/scan/ScanChannelChoice.h"
#include "core/sections/scan/ScanListChoices.h"
#include "core/sections/scan/ScanListOperations.h"
#include "core/sections/scan/ScanListRecord.h"
#include "core/sections/scan/ScanMembership.h"
#include "tests/core/ChannelAreaFixture.h"
#include "tests/core/FieldContract.h"
#include "tests/core/scan/ScanTestSupport.h"

namespace vorn::test {
namespace {

using L = ScanListLayout;

INSTANTIATE_TYPED_TEST_SUITE_P(Scan, FieldContract, ::testing::Types<ScanListLayout>);

class ScanListTest : public ChannelAreaFixture {
protected:
    ScanListRecord List(int list) { return ScanListRecord(Image(), list); }
    int ZoneLimit() { return app_.ZoneCount(); }

    // Writes the next list after the current count, with the given name and default settings.
    void AddList(const std::string& name) {
        const int list = ScanListCount(Image()) + 1;
        List(list).SetName(name);
        List(list).WriteDefaults();
    }
    std::uint32_t ScanListOf(int zone, int channel) {
        return ChannelRecord(Image(), zone, channel).Get<ChannelLayout::ScanList>();
    }
    void UseScanList(int zone, int channel, std::uint32_t list) {
        ChannelRecord(Image(), zone, channel).Set<ChannelLayout::ScanList>(list);
    }
};

TEST_F(ScanListTest, NewDocumentHoldsScanOneWithItsDefaultsAndOneMember) {
    // List 1 lies at 0x4690. The fifteen records after it stay 0xFF up to 0x4C10, so the count is
    // 1.
    std::vector<std::uint8_t> expected = {0x60, 0x01, 0x01, 0x01, 0x01, 0x00, 0x01,
                                          0x01, 0x0C, 0x0C, 0x14, 0x14, 0xFE};
    expected.resize(0x18, 0xFF);  // 0x0D..0x17 untouched
    expected.push_back(0x01);     // member 1 = zone 1, channel 1
    expected.push_back(0x01);
    expected.resize(0x38, 0xFF);  // members 2..16 none
    for (char c : std::string("Scan 1")) {
        expected.push_back(static_cast<std::uint8_t>(c));
        expected.push_back(0x00);
    }
    expected.resize(0x54, 0x00);  // name zero-filled
    expected.resize(0x58, 0xFF);  // 0x54..0x57 untouched
    EXPECT_EQ(BytesAt(Image(), 0x4690, 0x58), expected);
    EXPECT_EQ(BytesAt(Image(), 0x46E8, 0x4C10 - 0x46E8),
              std::vector<std::uint8_t>(0x4C10 - 0x46E8, 0xFF));
    EXPECT_EQ(ScanListCount(Image()), 1);
}

TEST_F(ScanListTest, AddedListTakesTheSmallestFreeNumberAndHasNoMembers) {
    // With Scan 3 already at number 2, AddScanList takes number 3 with the smallest unused name,
    // Scan 2. The new list has no members, its designated reference is 1,1 and its back time A is
    // 20.
    AddList("Scan 3");
    ASSERT_TRUE(AddScanList(Image()));
    EXPECT_EQ(ScanListCount(Image()), 3);
    EXPECT_EQ(List(3).Name(), "Scan 2");
    EXPECT_TRUE(List(3).Members(ZoneLimit()).empty());
    EXPECT_EQ(List(3).StoredReference(ScanChannelSlot::Designated), (ChannelPosition{1, 1}));
    EXPECT_EQ(List(3).Get<L::ScanBackTimeA>(), 20u);
}

TEST_F(ScanListTest, AddingASeventeenthListIsRefused) {
    while (CanAddScanList(Image())) ASSERT_TRUE(AddScanList(Image()));
    EXPECT_EQ(ScanListCount(Image()), 16);
    const auto before = Image();
    const auto outcome = AddScanList(Image());
    EXPECT_FALSE(outcome);
    EXPECT_TRUE(outcome.outcome.IsIgnored());
    EXPECT_EQ(Image(), before);
}

TEST_F(ScanListTest, DeleteMovesLaterListsDownAndRenumbersTheChannels) {
    Layout({5});
    AddList("Scan 2");
    AddList("Scan 3");
    List(3).Set<L::RxDwellTime>(40);
    const auto third = BytesAt(Image(), L::Address(3), L::kSize);
    UseScanList(1, 1, 1);
    UseScanList(1, 2, 2);
    UseScanList(1, 3, 3);
    UseScanList(1, 4, 0xFF);
    UseScanList(1, 5, 17);  // damaged: reads as none

    // Deleting list 2 moves list 3's bytes into slot 2 and zeroes slot 16. In channels, 2 becomes
    // none (0xFF) and 3 becomes 2, while 1, 0xFF and the out-of-range 17 stay as they are.
    const auto outcome = DeleteScanList(Image(), ZoneLimit(), 2);
    ASSERT_TRUE(outcome);
    EXPECT_TRUE(outcome.changed.Has(SectionId::Channels));
    EXPECT_EQ(BytesAt(Image(), L::Address(2), L::kSize), third);
    EXPECT_EQ(BytesAt(Image(), L::Address(16), L::kSize), std::vector<std::uint8_t>(L::kSize, 0));
    EXPECT_EQ(ScanListCount(Image()), 2);
    EXPECT_EQ(ScanListOf(1, 1), 1u);
    EXPECT_EQ(ScanListOf(1, 2), 0xFFu);
    EXPECT_EQ(ScanListOf(1, 3), 2u);
    // None and damaged values must not turn into references to a list.
    EXPECT_EQ(ScanListOf(1, 4), 0xFFu);
    EXPECT_EQ(ScanListOf(1, 5), 17u);
}

TEST_F(ScanListTest, DeleteLeavesChannelsThatDoNotExist) {
    AddList("Scan 2");
    UseScanList(1, 3, 2);  // zone 1 has one channel: position 3 is no channel
    // Only channels that exist are renumbered, so position 1,3 keeps 2 even though list 2 is now
    // list 1.
    ASSERT_TRUE(DeleteScanList(Image(), ZoneLimit(), 1));
    EXPECT_EQ(ScanListOf(1, 3), 2u);
    EXPECT_EQ(List(1).Name(), "Scan 2");
}

TEST_F(ScanListTest, TheOnlyListAndMissingListsCannotBeDeleted) {
    // Deleting the only list is refused, and so are numbers 0 and 3 once two lists exist.
    EXPECT_FALSE(DeleteScanList(Image(), ZoneLimit(), 1));
    AddList("Scan 2");
    EXPECT_FALSE(DeleteScanList(Image(), ZoneLimit(), 3));
    EXPECT_FALSE(DeleteScanList(Image(), ZoneLimit(), 0));
    EXPECT_EQ(List(1).Name(), "Scan 1");
}

TEST_F(ScanListTest, RenameRefusesEmptyAndDuplicateNames) {
    AddList("Scan 2");
    // An empty name is refused without a message key, and a name already used by another list
    // gives IDS_EXIST_NAME.
    EXPECT_EQ(RenameScanList(Image(), 2, "").messageKey, "");
    EXPECT_FALSE(RenameScanList(Image(), 2, ""));
    EXPECT_EQ(RenameScanList(Image(), 2, "Scan 1").messageKey, "IDS_EXIST_NAME");
    EXPECT_EQ(List(2).Name(), "Scan 2");
    EXPECT_TRUE(RenameScanList(Image(), 2, "Scan 2"));  // its own name
    EXPECT_TRUE(RenameScanList(Image(), 2, "Airport"));
    EXPECT_EQ(List(2).Name(), "Airport");
}

TEST_F(ScanListTest, RenameComparesNamesAsTheyWouldBeStored) {
    AddList("ABCDEFGHIJKLMN");  // 14 characters, the longest name
    // The 16 characters are cut to the 14 a name holds, which matches list 2's name, so the rename
    // is refused.
    EXPECT_EQ(RenameScanList(Image(), 1, "ABCDEFGHIJKLMNOP").messageKey, "IDS_EXIST_NAME");
    EXPECT_EQ(List(1).Name(), "Scan 1");
}

TEST_F(ScanListTest, PasteCopiesEveryFieldButTheName) {
    AddList("Scan 2");
    List(1).Set<L::TxDwellTime>(99);
    List(1).Set<L::Talkback>(1);
    // Pasting list 1 onto list 2 copies its settings and members but keeps list 2's name.
    ASSERT_TRUE(PasteScanList(Image(), 1, 2));
    EXPECT_EQ(List(2).Name(), "Scan 2");
    EXPECT_EQ(List(2).Get<L::TxDwellTime>(), 99u);
    EXPECT_EQ(List(2).Members(ZoneLimit()), (std::vector<ChannelPosition>{{1, 1}}));
    auto first = BytesAt(Image(), L::Address(1), L::kSize);
    auto second = BytesAt(Image(), L::Address(2), L::kSize);
    // Zeroes the 28 name bytes at 0x38 in both copies, so the rest of the records compare byte for
    // byte.
    std::fill_n(first.begin() + 0x38, 28, 0);
    std::fill_n(second.begin() + 0x38, 28, 0);
    EXPECT_EQ(first, second);
}

TEST_F(ScanListTest, PasteOntoItselfIsRefused) {
    const auto before = Image();
    EXPECT_FALSE(PasteScanList(Image(), 1, 1));
    // Pasting a list onto itself, or onto 17 past the sixteen lists, is refused and changes
    // nothing.
    EXPECT_FALSE(PasteScanList(Image(), 1, 17));
    EXPECT_EQ(Image(), before);
}

TEST_F(ScanListTest, AddedMembersFollowTheMembers) {
    Layout({4});
    const std::vector<ChannelPosition> added = {{1, 3}, {1, 2}};
    // Added channels follow the existing member in the order given, and AvailableScanChannels then
    // offers only the channel that is not yet a member.
    ASSERT_TRUE(AddScanMembers(Image(), 1, ZoneLimit(), added));
    EXPECT_EQ(List(1).Members(ZoneLimit()), (std::vector<ChannelPosition>{{1, 1}, {1, 3}, {1, 2}}));
    EXPECT_EQ(List(1).MemberSlot(3), (ChannelPosition{0xFF, 0xFF}));  // untouched
    const auto available = AvailableScanChannels(Image(), 1, ZoneLimit());
    ASSERT_EQ(available.size(), 1u);
    EXPECT_EQ(available[0].position, (ChannelPosition{1, 4}));
    EXPECT_EQ(available[0].text, "Zone 1:Channel 4");
}

TEST_F(ScanListTest, MoreThanSixteenMembersAreRefusedAndNothingIsAdded) {
    Layout({16, 2});
    std::vector<ChannelPosition> all;
    for (int channel = 2; channel <= 16; ++channel) all.push_back({1, channel});
    all.push_back({2, 1});  // 1 member + 16 selected
    const auto before = Image();
    // One member plus sixteen selected would make 17. That is refused with
    // IDS_PROMPT_CHANNELMEMBER and nothing is written, while sixteen members fit.
    const auto outcome = AddScanMembers(Image(), 1, ZoneLimit(), all);
    EXPECT_EQ(outcome.messageKey, "IDS_PROMPT_CHANNELMEMBER");
    EXPECT_EQ(Image(), before);
    all.pop_back();
    EXPECT_TRUE(AddScanMembers(Image(), 1, ZoneLimit(), all));
    EXPECT_EQ(List(1).Members(ZoneLimit()).size(), 16u);
}

TEST_F(ScanListTest, AddingAfterAGapDoesNotOverwriteAMember) {
    Layout({3});
    List(1).SetMemberSlot(0, {0xFF, 0xFF});
    List(1).SetMemberSlot(1, {1, 1});  // the only member sits in slot 2
    const std::vector<ChannelPosition> added = {{1, 2}};
    // Members are rewritten packed from the first slot: 1,1 and 1,2 fill slots 0 and 1, and slot 2
    // is written 0,0.
    ASSERT_TRUE(AddScanMembers(Image(), 1, ZoneLimit(), added));
    EXPECT_EQ(List(1).Members(ZoneLimit()), (std::vector<ChannelPosition>{{1, 1}, {1, 2}}));
    EXPECT_EQ(List(1).MemberSlot(2), (ChannelPosition{0, 0}));
}

TEST_F(ScanListTest, RemovedMembersCloseUpAndFreeTheirSlots) {
    Layout({4});
    const std::vector<ChannelPosition> added = {{1, 2}, {1, 3}};
    ASSERT_TRUE(AddScanMembers(Image(), 1, ZoneLimit(), added));
    const std::vector<int> second = {1};
    // Removing index 1 (1,2) moves 1,3 up into slot 1 and writes 0,0 into the slot it left. Slot
    // 3, never used, stays 0xFF.
    ASSERT_TRUE(RemoveScanMembers(Image(), 1, ZoneLimit(), second));
    EXPECT_EQ(List(1).MemberSlot(0), (ChannelPosition{1, 1}));
    EXPECT_EQ(List(1).MemberSlot(1), (ChannelPosition{1, 3}));
    EXPECT_EQ(List(1).MemberSlot(2), (ChannelPosition{0, 0}));
    EXPECT_EQ(List(1).MemberSlot(3), (ChannelPosition{0xFF, 0xFF}));
}

TEST_F(ScanListTest, RemovingTheLastMemberTakesTheListFromEveryChannelPosition) {
    Layout({3, 2});
    AddList("Scan 2");
    const std::vector<ChannelPosition> member = {{2, 1}};
    ASSERT_TRUE(AddScanMembers(Image(), 2, ZoneLimit(), member));
    UseScanList(1, 1, 2);
    UseScanList(2, 2, 2);
    UseScanList(1, 9, 2);  // a position without a channel
    UseScanList(1, 2, 1);
    const std::vector<int> only = {0};
    // Removing list 2's only member sets every position that used list 2 to none, including 1,9
    // where no channel exists, unlike a delete. The channel using list 1 keeps it.
    const auto outcome = RemoveScanMembers(Image(), 2, ZoneLimit(), only);
    ASSERT_TRUE(outcome);
    EXPECT_TRUE(outcome.changed.Has(SectionId::Channels));
    EXPECT_EQ(ScanListOf(1, 1), 0xFFu);
    EXPECT_EQ(ScanListOf(2, 2), 0xFFu);
    EXPECT_EQ(ScanListOf(1, 9), 0xFFu);
    EXPECT_EQ(ScanListOf(1, 2), 1u);
}

class ScanListRm310Test : public DocumentFixture {};

TEST_F(ScanListRm310Test, AMemberBeyondTheZoneLimitIsNoMember) {
    // The document fixture has two zones, so a member naming zone 3 is skipped by both Members and
    // the member choices.
    ASSERT_EQ(app_.ZoneCount(), 2);
    ScanListRecord list(Image(), 1);
    list.SetMemberSlot(1, {3, 1});
    EXPECT_EQ(list.Members(app_.ZoneCount()), (std::vector<ChannelPosition>{{1, 1}}));
    EXPECT_EQ(ScanMemberChoices(Image(), 1, app_.ZoneCount()).size(), 1u);
}

TEST_F(ScanListTest, ChannelTextsTurnBackIntoTheirChannel) {
    Layout({2, 2});
    EXPECT_EQ(ChannelForText(Image(), ZoneLimit(), "Zone 2:Channel 2"), (ChannelPosition{2, 2}));
    // The text must name both the zone and the channel number, otherwise the result is nullopt.
    EXPECT_EQ(ChannelForText(Image(), ZoneLimit(), "Zone 2:Channel"), std::nullopt);
}

TEST_F(ScanListTest, AReferenceThatNamesNoChannelIsClearedWhenShown) {
    Layout({2});
    List(1).SetReference(ScanChannelSlot::Priority2, {1, 17});
    const auto choices = ScanChannelChoices(Image(), ZoneLimit());
    // Priority2 names channel 17 of a two-channel zone. Selecting returns -1 and also writes 0,0
    // back to the list, while Priority1 selects entry 0.
    EXPECT_EQ(SelectScanChannel(Image(), 1, ZoneLimit(), ScanChannelSlot::Priority2, choices), -1);
    EXPECT_EQ(List(1).StoredReference(ScanChannelSlot::Priority2), (ChannelPosition{0, 0}));
    EXPECT_EQ(SelectScanChannel(Image(), 1, ZoneLimit(), ScanChannelSlot::Priority1, choices), 0);
}

TEST_F(ScanListTest, TheReferencedChannelIsSelectedEvenWhenAnotherTextBeginsLikeIt) {
    Layout({2});
    Name(1, 1, "CH10");
    Name(1, 2, "CH1");
    List(1).SetReference(ScanChannelSlot::Designated, {1, 2});
    const auto choices = ScanChannelChoices(Image(), ZoneLimit());
    // Matching goes by position, so CH1 at 1,2 is entry 1 even though CH10's text begins with CH1.
    EXPECT_EQ(SelectScanChannel(Image(), 1, ZoneLimit(), ScanChannelSlot::Designated, choices), 1);
}

TEST_F(ScanListTest, ChannelChoicesSkipUnnamedPositionsButNotLaterZones) {
    Layout({3, 1});
    Name(1, 2, "");  // a hole inside zone 1
    // ScanChannelChoices skips the unnamed 1,2 but goes on to 1,3 and to zone 2.
    const auto choices = ScanChannelChoices(Image(), ZoneLimit());
    std::vector<ChannelPosition> positions;
    for (const auto& choice : choices) positions.push_back(choice.position);
    EXPECT_EQ(positions, (std::vector<ChannelPosition>{{1, 1}, {1, 3}, {2, 1}}));
    // The available list stops at the hole.
    EXPECT_EQ(ExistingChannelChoices(Image(), ZoneLimit()).size(), 2u);
}

TEST_F(ScanListTest, ChoosingNoChannelStoresZeroZero) {
    // nullopt stores 0,0 as the reference, and a position is stored as given.
    ChooseScanChannel(Image(), 1, ScanChannelSlot::Priority1, std::nullopt);
    EXPECT_EQ(List(1).StoredReference(ScanChannelSlot::Priority1), (ChannelPosition{0, 0}));
    ChooseScanChannel(Image(), 1, ScanChannelSlot::Priority1, ChannelPosition{1, 1});
    EXPECT_EQ(List(1).StoredReference(ScanChannelSlot::Priority1), (ChannelPosition{1, 1}));
}

TEST_F(ScanListTest, PriorityTypeTwoTouchesOnlyItsBits) {
    List(1).Set<L::PriorityType1>(2);
    List(1).Set<L::PriorityType2>(1);
    // Each write changes only its own bits of the new document's 0x60, giving 0x66, and type 1
    // still reads 2 after type 2 is written.
    EXPECT_EQ(Image()[0x4690], 0x66);
    EXPECT_EQ(List(1).Get<L::PriorityType1>(), 2u);
}

TEST(ScanListChoicesTest, RevertChannelSkipsKeyTwo) {
    struct Case {
        std::uint8_t stored;
        int position;
    };
    // Stored 2 shows at the same position as 3 because key 2 is skipped. From 3 to 6 the position
    // is one less than the stored value, and 7 reads as 7.
    for (const Case c : {Case{0, 0}, {1, 1}, {2, 2}, {3, 2}, {4, 3}, {5, 4}, {6, 5}, {7, 7}}) {
        EXPECT_EQ(scan_choice::kRevertChannel.PositionOf(c.stored), c.position) << int(c.stored);
    }
    const std::array<std::uint8_t, 6> storedFor = {0, 1, 3, 4, 5, 6};
    for (int position = 0; position < 6; ++position) {
        // No position stores 2, and each position's key equals the value it stores.
        EXPECT_EQ(scan_choice::kRevertChannel.StoredAt(position), storedFor[position]);
        EXPECT_EQ(scan_choice::kRevertChannel.KeyAt(position),
                  static_cast<int>(storedFor[position]));
    }
}

TEST(ScanListChoicesTest, ScanBackTimesAreHeldOrWrappedToHalfASecondToFiveSeconds) {
    struct Case {
        const char* typed;
        int stored;
    };
    // Text is read in tenths of a second and held in 5..50. So 7 gives 50, .3, empty text and -2
    // give 5, and 1.26 rounds to 13.
    for (const Case c : {Case{"7", 50},
                         {".3", 5},
                         {"2.5", 25},
                         {"0.5", 5},
                         {"5", 50},
                         {"1.26", 13},
                         {"", 5},
                         {"-2", 5}}) {
        EXPECT_EQ(scan_choice::ScanBackTimeFromText(c.typed), c.stored) << c.typed;
    }
    // Stepping past either end wraps around to the other end, while other values step by one
    // tenth.
    EXPECT_EQ(scan_choice::StepScanBackTime(50, +1), 5);
    EXPECT_EQ(scan_choice::StepScanBackTime(5, -1), 50);
    EXPECT_EQ(scan_choice::StepScanBackTime(20, +1), 21);
    EXPECT_EQ(scan_choice::FormatScanBackTime(5), "0.5");
    EXPECT_EQ(scan_choice::FormatScanBackTime(20), "2.0");
}

TEST(ScanListChoicesTest, DwellTimesRunInQuarterSeconds) {
    // One stored unit is a quarter second, shown with two decimals, so 13 shows 3.25 and 255, the
    // largest byte, shows 63.75.
    EXPECT_EQ(scan_choice::FormatDwellTime(0), "0.00");
    EXPECT_EQ(scan_choice::FormatDwellTime(12), "3.00");
    EXPECT_EQ(scan_choice::FormatDwellTime(13), "3.25");
    EXPECT_EQ(scan_choice::FormatDwellTime(255), "63.75");
}

}  // namespace
}  // namespace vorn::test
