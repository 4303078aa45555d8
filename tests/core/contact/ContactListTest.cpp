/*
 * Tests for the contact list operations (refresh, add, insert, delete, and name and call ID
 * commits), each run on a fresh document laid out through ContactFixture. Most cases move or
 * remove contacts and then check that channel TX contact references and receive group members
 * still point at the same contacts. A reference whose contact is gone becomes 0xFF, and a group
 * member whose contact is gone is dropped. Adds must find a free call ID and name, and refusals
 * must leave the image byte for byte as it was and carry a message key. A second fixture on model
 * RM310 checks that only the model's own zones get renumbered.
 */
#include "core/sections/contact/ContactList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/sections/contact/CallType.h"
#include "tests/core/contact/ContactFixture.h"

namespace vorn {
namespace {

using ContactListTest = test::ContactFixture;

TEST_F(ContactListTest, RefreshGathersContactsAndReferencesFollowThem) {
    // Contacts 3 and 4 get index 0 and 0xFF, which the refresh treats as unused. The three kept
    // contacts are packed into slots 1..3, so C5 moves from slot 5 to slot 3. Channel 1/1 then
    // goes from 5 to 3, channel 2/7 stays at 2, list 1 becomes {3, 1}, and list 2 loses member 4.
    SetGroupContacts(5);
    Contact(3).SetIndex(0);
    Contact(4).SetIndex(0xFF);
    SetTxContact(1, 1, 5);
    SetTxContact(1, 2, 3);  // a free slot: must not come to name the contact that moves there
    SetTxContact(2, 7, 2);
    SetGroup(1, "G1", {5, 1});
    SetGroup(2, "G2", {4, 2});

    // The result is the number of contacts kept.
    EXPECT_EQ(RefreshContacts(Document()), 3);

    EXPECT_EQ(Names(3), (std::vector<std::string>{"C1", "C2", "C5"}));
    EXPECT_EQ(Contact(3).CallId(), "1000005");
    // The stored index is rewritten to match the new slot.
    EXPECT_EQ(Contact(3).View().Get<ContactLayout::ContactIndex>(), 3u);
    for (int slot = 4; slot <= ContactLayout::kContacts; ++slot) {
        ASSERT_FALSE(Contact(slot).InUse()) << slot;
        ASSERT_EQ(Contact(slot).Name(), "") << slot;
    }
    EXPECT_EQ(TxContact(1, 1), 3);
    // The reference to the dropped slot 3 is stored as 0xFF. It does not come to name C5, which
    // now lies in slot 3.
    EXPECT_EQ(TxContactByte(1, 2), 0xFF);
    EXPECT_EQ(TxContact(2, 7), 2);
    EXPECT_EQ(Group(1).Members(), (std::vector<int>{3, 1}));
    EXPECT_EQ(Group(2).Members(), (std::vector<int>{2}));
}

TEST_F(ContactListTest, RefreshOfAGatheredListLeavesReferencesAlone) {
    SetGroupContacts(2);
    SetTxContact(1, 1, 9);  // refers past the list; nothing moved, so it is not touched
    // Both contacts are already packed, so the refresh has nothing to remap.
    EXPECT_EQ(RefreshContacts(Document()), 2);
    EXPECT_EQ(TxContactByte(1, 1), 9);
}

TEST_F(ContactListTest, AddedContactTakesTheFirstFreeIdAboveTheStartId) {
    struct Case {
        std::string startId;
        std::vector<std::string> ids;
        std::string expected;
    };
    // Each case searches upward from the start ID. With 1000001 and 1000002 taken, the add gets
    // 1000003. A gap is reused first, as with 1000001. A round ID such as 2000000 is passed over.
    // Start 0000000 works like any other start.
    const std::vector<Case> cases = {
        {"1000000", {"1000001", "1000002"}, "1000003"},
        {"1000000", {"1000002"}, "1000001"},
        {"1999998", {"1999999"}, "2000001"},  // 2000000 is skipped
        {"2999999", {}, "3000001"},
        {"0000000", {"0000001"}, "0000002"},
        {"9999998", {}, "9999999"},
    };
    for (const auto& c : cases) {
        std::vector<Entry> contacts;
        for (const auto& id : c.ids) contacts.emplace_back("N" + id, id);
        SetContacts(contacts);
        SetStartId(c.startId);
        const Outcome outcome = AddContact(Document());
        ASSERT_TRUE(outcome) << c.startId;
        // The new contact goes into the slot right after the given ones.
        const int added = static_cast<int>(c.ids.size()) + 1;
        EXPECT_EQ(Contact(added).CallId(), c.expected) << c.startId;
        EXPECT_TRUE(outcome.changed.Has(SectionId::Contacts));
    }
}

TEST_F(ContactListTest, AddedContactGetsTheSmallestUnusedName) {
    SetContacts({{"Contact 1", "1000001"}, {"Contact 3", "1000002"}});
    ASSERT_TRUE(AddContact(Document()));
    EXPECT_EQ(Contact(3).Name(), "Contact 2");
    EXPECT_EQ(Contact(3).View().Get<ContactLayout::ContactIndex>(), 3u);
}

TEST_F(ContactListTest, AddWithTopStartIdAllowsOneContactAtTheTop) {
    SetGroupContacts(1);
    SetStartId("9999999");
    // The first add takes 9999999 itself. The second add has no candidate left, so it is refused
    // with IDS_EXIST_STARTID and the count stays 2.
    ASSERT_TRUE(AddContact(Document()));
    EXPECT_EQ(Contact(2).CallId(), "9999999");

    const Outcome second = AddContact(Document());
    EXPECT_FALSE(second);
    EXPECT_EQ(second.messageKey, "IDS_EXIST_STARTID");
    EXPECT_EQ(CountContacts(Image()), 2);
}

TEST_F(ContactListTest, AddIsRefusedWhenNoFreeIdFitsSevenDigits) {
    // 9999991..9999999 are taken; the next candidate would be 10000000, which the seven-digit
    // field would store as 0000000.
    std::vector<Entry> contacts;
    for (int id = 9999991; id <= 9999999; ++id)
        contacts.emplace_back(std::to_string(id), std::to_string(id));
    SetContacts(contacts);
    SetStartId("9999990");
    // A copy of the whole image, so that any write at all by a refused add or insert would show.
    const auto before = Image();

    const Outcome outcome = AddContact(Document());
    EXPECT_FALSE(outcome);
    EXPECT_EQ(outcome.messageKey, kCallIdOverflowKey);
    EXPECT_EQ(Image(), before);

    const Outcome insert = InsertContact(Document(), 1);
    EXPECT_EQ(insert.messageKey, kCallIdOverflowKey);
    EXPECT_EQ(Image(), before);
}

TEST_F(ContactListTest, AddAndInsertStopAt200AndDeleteKeepsTheLastContact) {
    // 200 contacts fill the list, so adds and inserts are refused. Deleting the only contact is
    // refused too, so the list is never left empty.
    SetGroupContacts(200);
    EXPECT_FALSE(AddContact(Document()));
    EXPECT_FALSE(InsertContact(Document(), 1));
    EXPECT_EQ(CountContacts(Image()), 200);

    SetGroupContacts(1);
    EXPECT_FALSE(DeleteContact(Document(), 1));
    EXPECT_EQ(CountContacts(Image()), 1);
}

TEST_F(ContactListTest, DeleteRenumbersChannelsAndEveryGroupList) {
    // Deleting slot 3 sets references to 3 to 0xFF, lowers references above it by one (4 becomes
    // 3) and leaves lower ones alone. Channel 16/16 is the last position of the default 16 zones.
    SetGroupContacts(5);
    SetTxContact(1, 1, 3);
    SetTxContact(1, 2, 4);
    SetTxContact(16, 16, 2);
    SetGroup(1, "G1", {2, 3, 4});
    SetGroup(2, "G2", {});  // an empty list must not stop the renumbering of the next ones
    SetGroup(3, "G3", {5, 3});

    const Outcome outcome = DeleteContact(Document(), 3);
    ASSERT_TRUE(outcome);
    EXPECT_TRUE(outcome.changed.Has(SectionId::Channels));
    EXPECT_TRUE(outcome.changed.Has(SectionId::ReceiveGroups));

    EXPECT_EQ(Names(4), (std::vector<std::string>{"C1", "C2", "C4", "C5"}));
    EXPECT_FALSE(Contact(5).InUse());
    EXPECT_EQ(TxContactByte(1, 1), 0xFF);
    EXPECT_EQ(TxContact(1, 2), 3);
    EXPECT_EQ(TxContact(16, 16), 2);
    EXPECT_EQ(Group(1).Members(), (std::vector<int>{2, 3}));
    EXPECT_EQ(Group(1).View().Get<ReceiveGroupLayout::GroupMemberCount>(), 2u);
    // The byte freed behind the last member is written as 0, not as an erased byte.
    EXPECT_EQ(Group(1).View().BytesOf<ReceiveGroupLayout::GroupMembers>()[2], 0);
    EXPECT_EQ(Group(3).Members(), (std::vector<int>{4}));
}

TEST_F(ContactListTest, InsertMovesOnlyMembersAndDeleteRewritesEveryListWithMembers) {
    // Inserting at row 2 rewrites only the member bytes whose value changes, so list 1 goes from
    // {1, 3} to {1, 4} and its erased tail survives.
    SetGroupContacts(4);
    SetErasedGroup(1, "G1", {1, 3});
    SetErasedGroup(2, "G2", {2});
    ASSERT_TRUE(InsertContact(Document(), 2));
    EXPECT_EQ(MemberBytes(1), Bytes({1, 4}, 2));
    EXPECT_EQ(MemberBytes(2), Bytes({3}, 1));
    // Deleting a contact no list holds still writes each list back with zeros after its members.
    ASSERT_TRUE(DeleteContact(Document(), 2));
    EXPECT_EQ(MemberBytes(1),
              (std::vector<std::uint8_t>{1, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2}));
    EXPECT_EQ(MemberBytes(2),
              (std::vector<std::uint8_t>{2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}));
}

TEST_F(ContactListTest, InsertShiftsReferencesFromTheRowOn) {
    // Inserting at row 2 puts "Contact 1" there with call ID 1000004, the first free ID after
    // C1..C3. Every reference to row 2 or later goes up by one.
    SetGroupContacts(3);
    SetTxContact(1, 1, 1);
    SetTxContact(1, 2, 2);
    SetTxContact(2, 3, 3);
    SetGroup(1, "G1", {1, 2, 3});

    ASSERT_TRUE(InsertContact(Document(), 2));

    EXPECT_EQ(Names(4), (std::vector<std::string>{"C1", "Contact 1", "C2", "C3"}));
    EXPECT_EQ(Contact(2).CallId(), "1000004");
    EXPECT_EQ(Contact(4).View().Get<ContactLayout::ContactIndex>(), 4u);
    EXPECT_EQ(TxContact(1, 1), 1);
    EXPECT_EQ(TxContact(1, 2), 3);
    EXPECT_EQ(TxContact(2, 3), 4);
    EXPECT_EQ(Group(1).Members(), (std::vector<int>{1, 3, 4}));
}

TEST_F(ContactListTest, InsertTurnsAReferencePast200IntoNone) {
    // Shifting 200 up by one would pass the 200-contact capacity. The channel reference becomes
    // 0xFF and the list drops that member, keeping only 2 shifted to 3.
    SetGroupContacts(3);
    SetTxContact(1, 1, 200);
    SetGroup(1, "G1", {200, 2});
    ASSERT_TRUE(InsertContact(Document(), 1));
    EXPECT_EQ(TxContactByte(1, 1), 0xFF);
    EXPECT_EQ(Group(1).Members(), (std::vector<int>{3}));
}

// Model RM310 works with two zones; the records of the zones after them are not the editor's.
class TwoZoneContactListTest : public test::ContactFixture {
protected:
    // RM310 has two zones, so only zones 1 and 2 are renumbered.
    TwoZoneContactListTest() : ContactFixture("RM310") {}
};

TEST_F(TwoZoneContactListTest, ReferencesBeyondTheZoneLimitAreLeftAlone) {
    SetGroupContacts(3);
    SetTxContact(2, 16, 3);
    SetTxContact(3, 1, 3);
    // Channel 2/16 lies in the model's zones and goes from 3 to 2. Channel 3/1 lies past them and
    // keeps 3.
    ASSERT_TRUE(DeleteContact(Document(), 2));
    EXPECT_EQ(TxContact(2, 16), 2);
    EXPECT_EQ(TxContact(3, 1), 3);
}

TEST_F(ContactListTest, CommitNameRefusesDuplicatesAndEmptyText) {
    SetGroupContacts(3);
    // Taking another contact's name is refused with IDS_EXIST_NAME. Empty text is refused without
    // a key. A contact's own name is accepted.
    EXPECT_EQ(CommitContactName(Document(), 1, "C2").messageKey, "IDS_EXIST_NAME");
    EXPECT_EQ(Contact(1).Name(), "C1");

    const Outcome empty = CommitContactName(Document(), 1, "");
    EXPECT_FALSE(empty);
    EXPECT_EQ(empty.messageKey, "");
    EXPECT_EQ(Contact(1).Name(), "C1");

    EXPECT_TRUE(CommitContactName(Document(), 1, "C1"));  // its own name
    EXPECT_TRUE(CommitContactName(Document(), 1, "Base"));
    EXPECT_EQ(Contact(1).Name(), "Base");

    // Compared as it will be stored: cut to 14 characters it would equal another name.
    ASSERT_TRUE(CommitContactName(Document(), 2, "ABCDEFGHIJKLMN"));
    // Cut to 14 characters, the 17-character name equals contact 2's name, so it is refused.
    EXPECT_EQ(CommitContactName(Document(), 3, "ABCDEFGHIJKLMNOPQ").messageKey, "IDS_EXIST_NAME");
}

TEST_F(ContactListTest, CommitCallIdStoresPaddedIdsAndRefusesBadOnes) {
    SetGroupContacts(3);
    struct Case {
        std::string typed;
        bool done;
        std::string key;
        std::string stored;
    };
    // Short IDs are padded to seven digits and empty text stores 0000000. "*******" is accepted. A
    // round ID is refused without a key, and another contact's ID is refused with
    // IDS_EXIST_CALLID.
    const std::vector<Case> cases = {
        {"12", true, "", "0000012"},
        {"*******", true, "", "*******"},
        {"", true, "", "0000000"},
        {"2000000", false, "", "1000001"},  // d000000 refused without a message
        {"1000002", false, "IDS_EXIST_CALLID", "1000001"},
        {"1000001", true, "", "1000001"},
    };
    for (const auto& c : cases) {
        // Each case starts again from 1000001, so the cases do not depend on one another.
        Contact(1).SetCallId("1000001");
        const Outcome outcome = CommitCallId(Document(), 1, c.typed);
        EXPECT_EQ(outcome.done, c.done) << c.typed;
        EXPECT_EQ(outcome.messageKey, c.key) << c.typed;
        EXPECT_EQ(Contact(1).CallId(), c.stored) << c.typed;
    }
    // Seven stars classify as an all call whatever the start ID.
    EXPECT_EQ(CallTypeOf("*******", GroupCallStartNumber(Image())), CallType::All);
}

TEST_F(ContactListTest, CommitCallIdAcrossTheStartIdLeavesEveryGroupList) {
    SetContacts({{"A", "1000001"}, {"B", "1000005"}, {"C", "1000003"}});
    SetGroup(1, "G1", {2, 1});
    SetGroup(2, "G2", {});
    SetGroup(3, "G3", {3, 2});

    // 1000005 is at or above the start ID 1000000 and 0000005 is below it. Contact 2 therefore
    // leaves every list holding it, and the empty list 2 in between does not stop the scan.
    ASSERT_TRUE(CommitCallId(Document(), 2, "0000005"));
    EXPECT_EQ(Group(1).Members(), (std::vector<int>{1}));
    EXPECT_EQ(Group(3).Members(), (std::vector<int>{3}));

    // Staying on the same side keeps the memberships.
    ASSERT_TRUE(CommitCallId(Document(), 3, "1000009"));
    EXPECT_EQ(Group(3).Members(), (std::vector<int>{3}));
}

}  // namespace
}  // namespace vorn
