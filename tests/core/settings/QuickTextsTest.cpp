/*
 * Tests the quick-text list: the count byte at 0x8032, the 32-byte message slots from 0x8034, and
 * how Add, Insert and Delete shift messages, update the count, pick the next row and keep to the
 * 1..32 row limits.
 */
#include "core/sections/settings/QuickTexts.h"

#include <gtest/gtest.h>

#include "tests/core/TestDocument.h"

namespace vorn {
namespace {

class QuickTextsTest : public test::DocumentFixture {
protected:
    std::vector<std::string> Messages() const {
        const QuickTexts texts(document_->Image());
        std::vector<std::string> all;
        // Rows(), not the stored count, bounds the loop, so an unset count still yields one
        // message.
        for (int n = 1; n <= texts.Rows(); ++n) all.push_back(texts.Message(n));
        return all;
    }
    void Fill(std::initializer_list<const char*> messages) {
        const QuickTexts texts(Image());
        int n = 0;
        for (const char* message : messages) texts.SetMessage(++n, message);
        texts.SetStoredCount(n);
    }
};

TEST_F(QuickTextsTest, NewDocumentHasOneMessage) {
    const QuickTexts texts(Image());
    EXPECT_EQ(Messages(), std::vector<std::string>{"Hello"});
    EXPECT_FALSE(texts.CanDelete());
    EXPECT_TRUE(texts.CanAdd());
}

TEST_F(QuickTextsTest, AnUnsetCountShowsOneRow) {
    const QuickTexts texts(Image());
    // Counts of 0 or above 32 are treated as unset: StoredCount reports 0 and one row is still
    // shown.
    for (std::uint8_t stored : {0x00, 0x21, 0xFF}) {
        Image()[0x8032] = stored;
        EXPECT_EQ(texts.StoredCount(), 0) << int(stored);
        EXPECT_EQ(texts.Rows(), 1) << int(stored);
    }
}

TEST_F(QuickTextsTest, MessagesKeepSixteenCodeUnits) {
    const QuickTexts texts(Image());
    texts.SetMessage(1, "abcdefghijklmnopqrst");
    EXPECT_EQ(texts.Message(1), "abcdefghijklmnop");
    // Only messages 1..32 exist, so message 33 is neither written nor read.
    texts.SetMessage(33, "x");  // no such message
    EXPECT_EQ(texts.Message(33), "");
}

TEST_F(QuickTextsTest, AddInsertAndDelete) {
    const QuickTexts texts(Image());
    Fill({"A", "B", "C"});

    const auto added = texts.Add();
    ASSERT_TRUE(added);
    EXPECT_EQ(added.next, 4);
    EXPECT_EQ(Messages(), (std::vector<std::string>{"A", "B", "C", ""}));
    // Add appends an empty message after the last one and raises the stored count.
    EXPECT_EQ(Image()[0x8032], 4);

    const auto inserted = texts.Insert(2);
    ASSERT_TRUE(inserted);
    EXPECT_EQ(inserted.next, 2);
    EXPECT_EQ(Messages(), (std::vector<std::string>{"A", "", "B", "C", ""}));

    const auto deleted = texts.Delete(1);
    ASSERT_TRUE(deleted);
    // Delete shifts later messages up and zeroes the slot that held the old last message, here
    // message 5.
    EXPECT_EQ(deleted.next, 1);
    EXPECT_EQ(Messages(), (std::vector<std::string>{"", "B", "C", ""}));
    const auto freed = Image().begin() + QuickTextLayout::Address(5);
    EXPECT_TRUE(std::all_of(freed, freed + 32, [](std::uint8_t b) { return b == 0; }));
}

TEST_F(QuickTextsTest, DeletingTheLastRowSelectsTheNewLastRow) {
    const QuickTexts texts(Image());
    Fill({"A", "B", "C"});
    const auto deleted = texts.Delete(3);
    ASSERT_TRUE(deleted);
    // When the deleted row was the last, next points at the row before it.
    EXPECT_EQ(deleted.next, 2);
    EXPECT_EQ(Messages(), (std::vector<std::string>{"A", "B"}));
    const auto freed = Image().begin() + QuickTextLayout::Address(3);
    EXPECT_TRUE(std::all_of(freed, freed + 32, [](std::uint8_t b) { return b == 0; }));
}

TEST_F(QuickTextsTest, ListLimits) {
    const QuickTexts texts(Image());
    EXPECT_FALSE(texts.Delete(1));
    while (texts.CanAdd()) ASSERT_TRUE(texts.Add());
    EXPECT_EQ(texts.Rows(), 32);
    // At 32 messages, Add and Insert both refuse with the same prompt.
    EXPECT_EQ(texts.Add().outcome.messageKey, "IDS_PROMPT_QUICKTEXTMEMBER");
    EXPECT_EQ(texts.Insert(1).outcome.messageKey, "IDS_PROMPT_QUICKTEXTMEMBER");
    // Nothing was written past the last message.
    EXPECT_EQ(Image()[0x8434], 0xFF);
    ASSERT_TRUE(texts.Delete(32));
    const auto before = Image();
    for (int row : {0, 32, -3}) EXPECT_FALSE(texts.Delete(row)) << row;
    // With 31 rows, row 32 is past the list, so Insert there fails just as Delete does.
    EXPECT_FALSE(texts.Insert(32));
    EXPECT_EQ(Image(), before);
}

}  // namespace
}  // namespace vorn
