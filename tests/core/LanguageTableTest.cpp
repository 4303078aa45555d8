/*
 * Tests LanguageTable, which reads an INI-style language file and answers lookups by section and
 * key: messages from [String], named keys, numbered keys, and lists numbered from 0. Each test
 * writes its own file into the fixture's temporary directory, so no table sees another test's
 * content. LookUpDialogTexts is checked on top of a table to show which dialog texts come back
 * present and which come back absent.
 */
#include "core/LanguageTable.h"

#include <gtest/gtest.h>

#include "tests/core/TestDocument.h"

namespace vorn {
namespace {

class LanguageTableTest : public ::testing::Test {
protected:
    // Builds the table from the path that Write returns, so each test's content is loaded the same
    // way a language file on disk would be.
    LanguageTable Table(const std::string& content) {
        return LanguageTable(dir_.Write("test.lang", content));
    }
    test::TempDir dir_;
};

TEST_F(LanguageTableTest, EscapesAreReplacedInMessagesAndMenusOnly) {
    const auto table = Table(
        "[String]\nIDS_TWO=first\\nsecond\\tend\n"
        "[MENU]\nFILE=&File\\tAlt\n"
        "[Resource]\n101=keep\\nas is\n"
        "[TreeMainMenu]\n0=root\\n\n");
    // Backslash escapes become real newline and tab characters in [String] and [MENU], while
    // [Resource] and [TreeMainMenu] keep the two-character sequences exactly as written.
    EXPECT_EQ(table.Message("IDS_TWO"), "first\nsecond\tend");
    EXPECT_EQ(table.Section("MENU", "FILE"), "&File\tAlt");
    EXPECT_EQ(table.Numbered("Resource", 101), "keep\\nas is");
    EXPECT_EQ(table.Numbered("TreeMainMenu", 0), "root\\n");
}

TEST_F(LanguageTableTest, ListsEndAtTheFirstMissingOrEmptyKey) {
    const auto table = Table(
        "[Gap]\n0=a\n1=b\n3=d\n"
        "[Empty]\n0=a\n1=b\n2=\n3=d\n"
        "[Long]\n0=0123456789012345678901234567890123456789\n");
    // In "Gap" the list stops at key 2, which is absent, so "d" at key 3 is never read; "Empty"
    // stops the same way at the empty value of key 2.
    EXPECT_EQ(table.List("Gap"), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(table.List("Empty"), (std::vector<std::string>{"a", "b"}));
    // The 40-character entry comes back as 31 characters, so list entries are cut much shorter
    // than the 999-character limit on messages.
    EXPECT_EQ(table.List("Long").at(0).size(), 31u);
    EXPECT_TRUE(table.List("Missing").empty());
}

TEST_F(LanguageTableTest, LongValuesAreCutTo999Characters) {
    const auto table = Table("[String]\nIDS_LONG=" + std::string(1500, 'x') + "\n");
    EXPECT_EQ(table.Message("IDS_LONG").size(), 999u);
}

TEST_F(LanguageTableTest, MissingFileOrKeyGivesEmptyTexts) {
    const LanguageTable missing(dir_.Path() / "none.lang");
    EXPECT_EQ(missing.Message("IDS_NONE"), "");
    EXPECT_TRUE(missing.List("Power").empty());
    EXPECT_EQ(Table("[String]\n").Message("IDS_NONE"), "");
}

TEST_F(LanguageTableTest, InvalidUtf8AndBrokenLinesLoadWithoutHarm) {
    const auto table = Table(
        "\xEF\xBB\xBF[String]\n"
        "IDS_BAD=ok\xFF\xFEok\n"
        "[[[ broken\n"
        "=\n"
        "IDS_GOOD=fine\n");
    // Each of the two invalid bytes comes back as its own three-byte sequence, and neither the
    // broken section header nor the bare "=" line stops IDS_GOOD from loading.
    EXPECT_EQ(table.Message("IDS_BAD"), "ok\xEF\xBF\xBD\xEF\xBF\xBDok");
    EXPECT_EQ(table.Message("IDS_GOOD"), "fine");
}

TEST_F(LanguageTableTest, DialogTextsSetTheCaptionAlwaysAndControlsOnlyWhenPresent) {
    const auto table = Table("[Resource]\n1000=Band\n1002=\n");
    // Key 1000 has text, key 1002 is present but empty and key 1004 is absent; only the non-empty
    // value becomes a control text, and the caption is an empty string here.
    const auto texts = LookUpDialogTexts(table, 101, {1000, 1002, 1004});
    EXPECT_EQ(texts.caption, "");
    ASSERT_EQ(texts.controls.size(), 3u);
    EXPECT_EQ(texts.controls[0].second, std::optional<std::string>("Band"));
    EXPECT_EQ(texts.controls[1].second, std::nullopt);
    EXPECT_EQ(texts.controls[2].second, std::nullopt);
}

}  // namespace
}  // namespace vorn
