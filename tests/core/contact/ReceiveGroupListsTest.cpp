/*
 * Tests the receive group list operations: adding and removing members, adding, deleting, renaming
 * and pasting lists, and which contacts a list may take. Each case checks the member bytes and
 * count of a list and the RX group list byte of the channels that name it. When a list empties or
 * is deleted, those channel bytes become 0xFF, and channels on later lists are renumbered.
 */
#include "core/sections/contact/ReceiveGroupLists.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/core/contact/ContactFixture.h"

namespace vorn {
namespace {

using ReceiveGroupListsTest = test::ContactFixture;

// Inclusive on both ends.
std::vector<int> Range(int first, int last) {
    std::vector<int> values;
    for (int v = first; v <= last; ++v) values.push_back(v);
    return values;
}

TEST_F(ReceiveGroupListsTest, AListTakesAtMostSixteenMembers) {
    SetGroupContacts(20);
    // 15 members leave room for one more. Adding two is refused as a whole, so nothing is added.
    SetGroup(1, "G1", Range(1, 15));

    const Outcome two = AddGroupMembers(Document(), 1, {16, 17});
    EXPECT_FALSE(two);
    EXPECT_EQ(two.messageKey, "IDS_PROMPT_GROUPLISTMEMBER");
    EXPECT_EQ(Group(1).Members(), Range(1, 15));

    ASSERT_TRUE(AddGroupMembers(Document(), 1, {17}));
    auto expected = Range(1, 15);
    expected.push_back(17);
    EXPECT_EQ(Group(1).Members(), expected);
    EXPECT_EQ(Group(1).View().Get<ReceiveGroupLayout::GroupMemberCount>(), 16u);
}

TEST_F(ReceiveGroupListsTest, OnlyGroupCallContactsThatAreNotMembersAreOffered) {
    // Only contacts before the first empty name count. Among those, only contacts with group call
    // IDs that are not already members are offered. With B a member, that leaves A alone.
    SetContacts({{"A", "1000001"},
                 {"Private", "0000042"},
                 {"All", "*******"},
                 {"B", "1000002"},
                 {"", "1000003"},  // the list of contacts ends at the first empty name
                 {"C", "1000004"}});
    SetGroup(1, "G1", {4});
    EXPECT_EQ(AvailableGroupContacts(Image(), 1), (std::vector<int>{1}));

    // Private and unknown contacts are passed over even when asked for.
    ASSERT_TRUE(AddGroupMembers(Document(), 1, {2, 1, 4}));
    EXPECT_EQ(Group(1).Members(), (std::vector<int>{4, 1}));

    SetStartId("0000000");
    // With start 0000000, contacts 2 and 3 become available as well. With start 2000000, none of
    // them are group calls.
    EXPECT_EQ(AvailableGroupContacts(Image(), 1), (std::vector<int>{2, 3}));
    SetStartId("2000000");
    EXPECT_EQ(AvailableGroupContacts(Image(), 1), (std::vector<int>{}));
}

TEST_F(ReceiveGroupListsTest, RemovingTheLastMemberReleasesTheChannelsOnTheList) {
    SetGroupContacts(4);
    SetGroup(2, "G2", {1});
    SetGroup(3, "G3", {2, 3, 4});
    SetRxGroupList(1, 1, 3);
    SetRxGroupList(2, 16, 3);  // every position, named or not
    SetRxGroupList(1, 2, 2);

    // The numbers are positions in the list: removing positions 1 and 3 from {2, 3, 4} leaves {3}.
    // The list is not empty, so channels keep it.
    ASSERT_TRUE(RemoveGroupMembers(Document(), 3, {1, 3}));
    EXPECT_EQ(Group(3).Members(), (std::vector<int>{3}));
    EXPECT_EQ(RxGroupList(1, 1), 3);

    // Emptying the list sets every channel on list 3 to 0xFF, including the unnamed 2/16. The
    // channel on list 2 is untouched.
    const Outcome outcome = RemoveGroupMembers(Document(), 3, {1});
    ASSERT_TRUE(outcome);
    EXPECT_TRUE(outcome.changed.Has(SectionId::Channels));
    EXPECT_EQ(Group(3).View().Get<ReceiveGroupLayout::GroupMemberCount>(), 0u);
    EXPECT_EQ(RxGroupList(1, 1), 0xFF);
    EXPECT_EQ(RxGroupList(2, 16), 0xFF);
    EXPECT_EQ(RxGroupList(1, 2), 2);
}

TEST_F(ReceiveGroupListsTest, MemberEditsTouchOnlyTheNewMembersTheCountAndTheFreedBytes) {
    SetGroupContacts(4);
    SetErasedGroup(1, "G1", {1, 2, 3});
    // The add writes only the fourth byte and the count, so the erased tail stays. The removal
    // shifts the members down and zeroes the freed byte.
    ASSERT_TRUE(AddGroupMembers(Document(), 1, {4}));
    EXPECT_EQ(MemberBytes(1), Bytes({1, 2, 3, 4}, 4));
    ASSERT_TRUE(RemoveGroupMembers(Document(), 1, {2}));
    EXPECT_EQ(MemberBytes(1), Bytes({1, 3, 4, 0}, 3));
}

TEST_F(ReceiveGroupListsTest, AddedListIsEmptyAndTakesTheSmallestFreeName) {
    // List 1 is the default "Group 1" and list 2 is named "Group 3". The new list goes to slot 3
    // with the smallest free name "Group 2" and 16 zero member bytes.
    SetGroup(2, "Group 3", {1});
    const auto added = AddGroupList(Document());
    ASSERT_TRUE(added);
    EXPECT_EQ(added.next, 3);
    EXPECT_EQ(Group(3).Name(), "Group 2");
    EXPECT_EQ(Group(3).View().Get<ReceiveGroupLayout::GroupMemberCount>(), 0u);
    const auto members = Group(3).View().BytesOf<ReceiveGroupLayout::GroupMembers>();
    EXPECT_EQ(std::vector<std::uint8_t>(members.begin(), members.end()),
              std::vector<std::uint8_t>(16, 0));
    EXPECT_EQ(CountGroupLists(Image()), 3);

    // 13 more adds fill 16 lists, and the 17th is refused.
    for (int group = 4; group <= 16; ++group) ASSERT_TRUE(AddGroupList(Document()));
    EXPECT_FALSE(AddGroupList(Document()));
}

TEST_F(ReceiveGroupListsTest, DeletingAListMovesTheLaterOnesAndRenumbersChannels) {
    SetGroupContacts(4);
    for (int g = 1; g <= 4; ++g) SetGroup(g, "G" + std::to_string(g), {g});
    NameChannels({3, 1});
    SetRxGroupList(1, 1, 2);
    SetRxGroupList(1, 2, 4);
    SetRxGroupList(1, 3, 1);
    SetRxGroupList(2, 1, 3);

    // Deleting list 2 moves lists 3 and 4 down and zeroes the last record. Channels on list 2 get
    // 0xFF, channels on later lists drop by one, and channels on list 1 stay.
    ASSERT_TRUE(DeleteGroupList(Document(), 2));

    EXPECT_EQ(Group(2).Name(), "G3");
    EXPECT_EQ(Group(3).Name(), "G4");
    EXPECT_EQ(Group(3).Members(), (std::vector<int>{4}));
    EXPECT_EQ(Group(4).Name(), "");
    const auto last = Group(16).View().Bytes();
    EXPECT_EQ(std::vector<std::uint8_t>(last.begin(), last.end()),
              std::vector<std::uint8_t>(48, 0));
    EXPECT_EQ(RxGroupList(1, 1), 0xFF);
    EXPECT_EQ(RxGroupList(1, 2), 3);
    EXPECT_EQ(RxGroupList(1, 3), 1);
    EXPECT_EQ(RxGroupList(2, 1), 2);
}

TEST_F(ReceiveGroupListsTest, TheOnlyListCannotBeDeleted) {
    // The only list cannot be deleted, and a list that does not exist cannot be deleted either.
    EXPECT_FALSE(DeleteGroupList(Document(), 1));
    EXPECT_EQ(Group(1).Name(), "Group 1");
    EXPECT_FALSE(DeleteGroupList(Document(), 5));
}

TEST_F(ReceiveGroupListsTest, RenameRefusesAnotherListsNameAndEmptyText) {
    SetGroup(2, "Two", {1});
    EXPECT_EQ(RenameGroupList(Document(), 1, "Two").messageKey, "IDS_EXIST_NAME");
    EXPECT_EQ(Group(1).Name(), "Group 1");
    const Outcome empty = RenameGroupList(Document(), 1, "");
    EXPECT_FALSE(empty);
    EXPECT_EQ(empty.messageKey, "");
    // Renaming a list to its own name is accepted.
    EXPECT_TRUE(RenameGroupList(Document(), 2, "Two"));
    EXPECT_TRUE(RenameGroupList(Document(), 1, "One"));
    EXPECT_EQ(Group(1).Name(), "One");
}

TEST_F(ReceiveGroupListsTest, PasteCopiesTheWholeRecordButTheName) {
    SetGroupContacts(3);
    SetGroup(1, "Source", {3, 1});
    Group(1).View().Bytes()[0x2D] = 0x42;  // the radio's byte travels too
    SetGroup(2, "Target", {2});

    // Pasting onto the same list is refused, as is pasting from a list that does not exist.
    EXPECT_FALSE(CanPasteGroupList(Image(), 1, 1));
    EXPECT_FALSE(PasteGroupList(Document(), 2, 2));
    EXPECT_FALSE(CanPasteGroupList(Image(), 5, 1));

    // The paste copies all bytes, including byte 0x2D, but keeps the target's name.
    ASSERT_TRUE(PasteGroupList(Document(), 1, 2));
    EXPECT_EQ(Group(2).Name(), "Target");
    EXPECT_EQ(Group(2).Members(), (std::vector<int>{3, 1}));
    EXPECT_EQ(Group(2).View().Bytes()[0x2D], 0x42);
    EXPECT_EQ(Group(1).Name(), "Source");
}

}  // namespace
}  // namespace vorn
