/*
 * Tests the encryption key table: how typed key text is packed into four bytes, and how
 * EncryptionKeys adds, inserts, deletes and renames entries while renumbering the channel
 * references that point at moved keys. The fixture grows the table to three entries and sets the
 * references that each test checks after renumbering.
 */
#include "core/sections/settings/EncryptionKeys.h"

#include <gtest/gtest.h>

#include <array>

#include "core/sections/channel/ChannelRecord.h"
#include "core/sections/channel/ZoneLayout.h"
#include "tests/core/TestDocument.h"

namespace vorn {
namespace {

TEST(EncryptionKeyText, TypedKeysAreStoredAsEightDigits) {
    struct Case {
        const char* typed;
        const char* stored;
    };
    // Text is right-aligned in eight digits with leading zeros ("123" gives "00000123"),
    // non-digits become 0, and only the first eight characters are kept.
    for (const Case& c :
         {Case{"00000000", "47203815"}, Case{"0", "00000000"}, Case{"123", "00000123"},
          Case{"12a45678", "12045678"}, Case{"1234567890", "12345678"}, Case{"", "00000000"}}) {
        std::array<std::uint8_t, 4> bytes{0xFF, 0xFF, 0xFF, 0xFF};
        WriteEncryptionKey(c.typed, bytes);
        EXPECT_EQ(ReadEncryptionKey(bytes), c.stored) << c.typed;
    }
    std::array<std::uint8_t, 4> bytes{};
    WriteEncryptionKey("47203815", bytes);
    // Two digits go in each byte, the first in the high nibble, so "123" packs as 00 00 01 23.
    EXPECT_EQ(bytes, (std::array<std::uint8_t, 4>{0x47, 0x20, 0x38, 0x15}));
    // Nibbles above 9 (an erased key) read as zeros.
    EXPECT_EQ(ReadEncryptionKey(std::array<std::uint8_t, 4>{0xFF, 0x1A, 0x23, 0x45}), "00102345");
}

// Zone 1 holds channels using keys 1, 2 and 3 and one using none; zone 2 one more using key 3.
// Channel 6 of zone 1 lies after an unnamed channel and zone 3 lies beyond the RM310 zone limit:
// neither exists for the editor, so neither is renumbered.
class EncryptionKeysTest : public test::DocumentFixture {
protected:
    EncryptionKeysTest() {
        NameZone(1, "Zone 1");
        NameZone(2, "Zone 2");
        NameZone(3, "Zone 3");
        const int zone1[] = {1, 2, 3, 0};
        // Key 0 means no key; the tests read such a channel back as 0xFF.
        for (int channel = 1; channel <= 4; ++channel) AddChannel(1, channel, zone1[channel - 1]);
        ClearChannel(1, 5);
        AddChannel(1, 6, 2);
        AddChannel(2, 1, 3);
        ClearChannel(2, 2);
        AddChannel(3, 1, 2);
        ClearChannel(3, 2);
        const EncryptionKeys keys(Document());
        // The factory document holds one key, so two adds make three.
        keys.Add();
        keys.Add();
    }

    void NameZone(int zone, const char* name) {
        RecordView<ZoneLayout>(Image(), ZoneLayout::Address(zone)).Set<ZoneLayout::ZoneName>(name);
    }
    void AddChannel(int zone, int channel, int key) {
        const ChannelRecord record(Image(), zone, channel);
        record.SetName("Ch " + std::to_string(zone) + "-" + std::to_string(channel));
        record.SetReference<ChannelLayout::EncryptList>(key);
    }
    void ClearChannel(int zone, int channel) { ChannelRecord(Image(), zone, channel).SetName(""); }
    std::uint32_t KeyOf(int zone, int channel) {
        return ChannelRecord(Image(), zone, channel).Get<ChannelLayout::EncryptList>();
    }
};

TEST_F(EncryptionKeysTest, AddNamesTheKeyAfterTheFirstFreeNumber) {
    const EncryptionKeys keys(Document());
    ASSERT_EQ(keys.Count(), 3);
    EXPECT_EQ(keys.Name(2), "Encrypt 2");
    EXPECT_EQ(keys.Key(2), "00000002");
    EXPECT_EQ(keys.EntryNumber(3), 3);
    ASSERT_TRUE(keys.CommitName(1, "Alpha"));
    const auto added = keys.Add();
    ASSERT_TRUE(added);
    EXPECT_EQ(added.next, 4);
    // The name takes the lowest unused "Encrypt n" number, freed here by renaming entry 1, while
    // the key digits follow the entry's row; next is the row to select.
    EXPECT_EQ(keys.Name(4), "Encrypt 1");
    EXPECT_EQ(keys.Key(4), "00000004");
    // Adding leaves the channels alone.
    EXPECT_EQ(KeyOf(1, 2), 2u);
}

TEST_F(EncryptionKeysTest, InsertMovesKeysAndTheChannelsThatUseThem) {
    const EncryptionKeys keys(Document());
    keys.CommitKey(2, "0");  // eight zeros: must survive the move as they are
    // The new entry takes the first free name number, 4, and key digits from its row, 2; the
    // entries after it move down one with their names and keys, and entry numbers are rewritten to
    // match their rows.
    const auto inserted = keys.Insert(2);
    ASSERT_TRUE(inserted);
    EXPECT_EQ(inserted.next, 2);
    ASSERT_EQ(keys.Count(), 4);
    EXPECT_EQ(keys.Name(2), "Encrypt 4");
    EXPECT_EQ(keys.Key(2), "00000002");
    EXPECT_EQ(keys.Name(3), "Encrypt 2");
    EXPECT_EQ(keys.Key(3), "00000000");
    EXPECT_EQ(keys.Name(4), "Encrypt 3");
    for (int entry = 1; entry <= 4; ++entry) EXPECT_EQ(keys.EntryNumber(entry), entry);

    // References to key 2 or above rise by one; key 1 lies before the insert and keeps its number.
    EXPECT_EQ(KeyOf(1, 1), 1u);
    EXPECT_EQ(KeyOf(1, 2), 3u);
    EXPECT_EQ(KeyOf(1, 3), 4u);
    EXPECT_EQ(KeyOf(1, 4), 0xFFu);  // none stays none instead of wrapping to 0
    EXPECT_EQ(KeyOf(2, 1), 4u);
    EXPECT_EQ(KeyOf(1, 6), 2u);  // not a channel of the zone
    EXPECT_EQ(KeyOf(3, 1), 2u);  // beyond the zone limit
}

TEST_F(EncryptionKeysTest, DeleteDropsTheKeyFromChannelsAndClearsTheLastEntry) {
    const EncryptionKeys keys(Document());
    // Entry 3 moves up into row 2 with its name and key, and the freed last entry's 33 bytes are
    // zeroed.
    const auto deleted = keys.Delete(2);
    ASSERT_TRUE(deleted);
    EXPECT_EQ(deleted.next, 2);
    ASSERT_EQ(keys.Count(), 2);
    EXPECT_EQ(keys.Name(2), "Encrypt 3");
    EXPECT_EQ(keys.Key(2), "00000003");
    EXPECT_EQ(keys.EntryNumber(2), 2);
    const auto freed = Image().begin() + EncryptionKeyLayout::Address(3);
    EXPECT_TRUE(std::all_of(freed, freed + 33, [](std::uint8_t b) { return b == 0; }));

    // Channels using the deleted key lose it (0xFF), later keys drop by one, and key 1 stays.
    EXPECT_EQ(KeyOf(1, 1), 1u);
    EXPECT_EQ(KeyOf(1, 2), 0xFFu);
    EXPECT_EQ(KeyOf(1, 3), 2u);
    EXPECT_EQ(KeyOf(1, 4), 0xFFu);  // none stays none instead of becoming key 254
    EXPECT_EQ(KeyOf(2, 1), 2u);
    EXPECT_EQ(KeyOf(1, 6), 2u);
    EXPECT_EQ(KeyOf(3, 1), 2u);
}

TEST_F(EncryptionKeysTest, ReferencesPastTheTableStayUntouched) {
    // Stored 0x00 and 0x40 are not key numbers of the table, so neither Insert(1) nor Delete(1)
    // changes them.
    ChannelRecord(Image(), 1, 4).Set<ChannelLayout::EncryptList>(0x00);
    ChannelRecord(Image(), 2, 1).Set<ChannelLayout::EncryptList>(0x40);
    const EncryptionKeys keys(Document());
    keys.Insert(1);
    keys.Delete(1);
    EXPECT_EQ(KeyOf(1, 4), 0x00u);
    EXPECT_EQ(KeyOf(2, 1), 0x40u);
}

TEST_F(EncryptionKeysTest, ButtonsFollowTheCount) {
    const EncryptionKeys keys(Document());
    while (keys.CanAdd()) ASSERT_TRUE(keys.Add());
    // The table holds at most 16 entries; when it is full, Add and Insert fail with the same
    // prompt.
    EXPECT_EQ(keys.Count(), 16);
    EXPECT_EQ(keys.Name(16), "Encrypt 16");
    EXPECT_EQ(keys.Add().outcome.messageKey, "IDS_PROMPT_ENCRYPTMEMBER");
    EXPECT_EQ(keys.Insert(1).outcome.messageKey, "IDS_PROMPT_ENCRYPTMEMBER");
    while (keys.CanDelete()) ASSERT_TRUE(keys.Delete(keys.Count()));
    EXPECT_EQ(keys.Count(), 1);
    // The only remaining entry cannot be deleted.
    EXPECT_FALSE(keys.Delete(1));
}

TEST_F(EncryptionKeysTest, RowsOutsideTheListDoNothing) {
    const EncryptionKeys keys(Document());
    const auto before = Image();
    // Valid rows are 1..Count; row 4 is one past the three entries, so even Insert rejects it, and
    // nothing is written.
    for (int row : {0, -1, 4, 17}) {
        EXPECT_FALSE(keys.Insert(row)) << row;
        EXPECT_FALSE(keys.Delete(row)) << row;
        EXPECT_FALSE(keys.CommitName(row, "X")) << row;
    }
    EXPECT_EQ(Image(), before);
}

TEST_F(EncryptionKeysTest, NamesMustBeUniqueAndNotEmpty) {
    const EncryptionKeys keys(Document());
    const auto duplicate = keys.CommitName(2, "Encrypt 3");
    EXPECT_FALSE(duplicate);
    // A name used by another entry is refused with a message key, while an empty name is refused
    // with none.
    EXPECT_EQ(duplicate.messageKey, "IDS_EXIST_NAME");
    EXPECT_EQ(keys.Name(2), "Encrypt 2");
    const auto empty = keys.CommitName(2, "");
    EXPECT_FALSE(empty);
    EXPECT_EQ(empty.messageKey, "");
    EXPECT_TRUE(keys.CommitName(2, "Encrypt 2"));  // its own name is no duplicate
    // Names are compared as stored: 14 code units.
    ASSERT_TRUE(keys.CommitName(1, "ABCDEFGHIJKLMNOP"));
    EXPECT_EQ(keys.Name(1), "ABCDEFGHIJKLMN");
    // Names are cut to 14 code units before comparison, so this one matches entry 1's stored name.
    EXPECT_EQ(keys.CommitName(2, "ABCDEFGHIJKLMNXY").messageKey, "IDS_EXIST_NAME");
}

}  // namespace
}  // namespace vorn
