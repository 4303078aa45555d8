/*
 * Checks the JSON that the dump functions produce for the contact, receive group and digital basic
 * sections of a test document. The first test fixes the whole output of a new document. The second
 * changes records directly and checks that gaps keep their slot numbers and that unreadable values
 * come out as null or as an empty list.
 */
#include <gtest/gtest.h>

#include "cli/dump/SectionDumps.h"
#include "core/sections/contact/ContactRecord.h"
#include "core/sections/contact/ReceiveGroupRecord.h"
#include "tests/core/TestDocument.h"

namespace vorn::cli {
namespace {

using ContactSectionsDumpTest = test::DocumentFixture;

TEST_F(ContactSectionsDumpTest, NewDocument) {
    EXPECT_EQ(DumpContacts(Document()), Json::parse(R"([
        {"number": 1, "name": "Contact 1", "callId": "1000001", "callType": 0}
    ])"));
    EXPECT_EQ(DumpReceiveGroups(Document()), Json::parse(R"([
        {"number": 1, "name": "Group 1", "members": [1]}
    ])"));
    EXPECT_EQ(DumpDigitalBasicSettings(Document()), Json::parse(R"({
        "radioId": "0000001",
        "groupCallHangTime": "2.5", "privateCallHangTime": "1.5", "mixedChannelHangTime": "2.5",
        "allowGroupCall": true, "allowAllCall": true,
        "remoteKillDecode": false, "singleCallEnable": false,
        "wakeupPreambleFrames": 8,
        "groupCallStartId": "1000000"
    })"));
}

TEST_F(ContactSectionsDumpTest, SlotNumbersAndDamagedValues) {
    // A gap in the contacts keeps the slot numbers that references use; values without a
    // choice entry show as null.
    const ContactRecord third(Image(), 3);
    // Slot 3 is written while slot 2 stays empty, so the dump lists two contacts and the second
    // one carries number 3.
    third.SetIndex(3);
    third.SetName("Base");
    third.SetCallId("12");
    const ReceiveGroupRecord group(Image(), 1);
    // With a member count of 0xFF the group's members dump as an empty array.
    group.View().Set<ReceiveGroupLayout::GroupMemberCount>(0xFF);
    Image()[0x4C24] = 61;
    Image()[0x4C28] = 16;

    const Json contacts = DumpContacts(Document());
    ASSERT_EQ(contacts.size(), 2u);
    EXPECT_EQ(contacts[1]["number"], 3);
    // The call id is padded with zeros to seven digits.
    EXPECT_EQ(contacts[1]["callId"], "0000012");
    EXPECT_EQ(contacts[1]["callType"], 1);
    EXPECT_EQ(DumpReceiveGroups(Document())[0]["members"], Json::array());
    const Json settings = DumpDigitalBasicSettings(Document());
    EXPECT_TRUE(settings["groupCallHangTime"].is_null());
    EXPECT_TRUE(settings["wakeupPreambleFrames"].is_null());
}

}  // namespace
}  // namespace vorn::cli
