/*
 * Tests IniFile's reading and writing of profile-style files. Lookup ignores case and surrounding
 * blanks, integers are parsed from leading digits, and values are cut to a buffer size counted in
 * characters. A missing file, key or section gives the default, and edits leave every other line
 * as it was. Each test writes its files into a fresh temporary folder held by the fixture.
 */
#include "core/IniFile.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "tests/core/TestDocument.h"

namespace vorn {
namespace {

class IniFileTest : public ::testing::Test {
protected:
    test::TempDir dir_;
};

TEST_F(IniFileTest, ReadsTextsAndIntegersWithPrivateProfileRules) {
    const auto path = dir_.Write("a.ini",
                                 "; comment\n"
                                 "[Setup]\r\n"
                                 "  Model = RM310  \r\n"
                                 "com=5abc\n"
                                 "quoted=\"a b\"\n"
                                 "negative=-12\n"
                                 "letters=abc\n"
                                 "garbage line without equals\n"
                                 "=no key\n"
                                 "[other]\n"
                                 "model=wrong section\n");
    const IniFile ini(path);
    // Blanks around the key and the value are trimmed, and CRLF endings are accepted.
    EXPECT_EQ(ini.ReadText("setup", "model", "x", 261), "RM310");
    EXPECT_EQ(ini.ReadText("SETUP", "MODEL", "x", 261), "RM310");
    // Surrounding double quotes are removed from the value.
    EXPECT_EQ(ini.ReadText("setup", "quoted", "", 261), "a b");
    EXPECT_EQ(ini.ReadText("setup", "missing", "fallback", 261), "fallback");
    EXPECT_EQ(ini.ReadText("nosection", "model", "d", 261), "d");
    // Digits are read up to the first non-digit, so "5abc" gives 5. A value with no leading digits
    // gives 0 rather than the default; the default is returned only for a missing key.
    EXPECT_EQ(ini.ReadInt("setup", "com", 1), 5);
    EXPECT_EQ(ini.ReadInt("setup", "negative", 1), -12);
    EXPECT_EQ(ini.ReadInt("setup", "letters", 7), 0);
    EXPECT_EQ(ini.ReadInt("setup", "missing", 7), 7);
}

TEST_F(IniFileTest, CutsValuesToTheBufferCountingCharactersNotBytes) {
    const auto path = dir_.Write("a.ini", "[s]\nlong=0123456789\nwide=信道信道\n");
    const IniFile ini(path);
    // The size counts a terminating character, so 5 leaves room for four characters.
    EXPECT_EQ(ini.ReadText("s", "long", "", 5), "0123");
    // Size 3 keeps two characters, although each of them takes several bytes in UTF-8.
    EXPECT_EQ(ini.ReadText("s", "wide", "", 3), "信道");
    // A default that is returned is cut to the buffer size in the same way.
    EXPECT_EQ(ini.ReadText("s", "missing", "defaultvalue", 4), "def");
    EXPECT_EQ(ini.ReadText("s", "long", "", 0), "");
}

TEST_F(IniFileTest, MissingFileReadsAsEmptyAndIsCreatedOnWrite) {
    const IniFile ini(dir_.Path() / "none.ini");
    EXPECT_FALSE(ini.Exists());
    EXPECT_EQ(ini.ReadText("setup", "model", "d", 261), "d");
    EXPECT_EQ(ini.ReadInt("setup", "com", 3), 3);
    ASSERT_TRUE(ini.WriteText("setup", "com", "4"));
    EXPECT_EQ(ini.ReadInt("setup", "com", 3), 4);
}

TEST_F(IniFileTest, WritingAKeyKeepsEveryOtherLine) {
    const auto path = dir_.Write("a.ini",
                                 "; shipped settings\r\n"
                                 "[setup]\r\n"
                                 "model=RM310\r\n"
                                 "COM=1\r\n"
                                 "\r\n"
                                 "[FreqRange]\r\n"
                                 "data0=01360174\r\n");
    const IniFile ini(path);
    // The existing COM line is replaced in place and takes the key's spelling from the call. A new
    // key goes after the section's last key line, ahead of the blank line. A new section goes at
    // the end of the file, and new lines use the file's CRLF endings.
    ASSERT_TRUE(ini.WriteText("setup", "com", "5"));
    ASSERT_TRUE(ini.WriteText("setup", "language", "english"));
    ASSERT_TRUE(ini.WriteText("ports", "com5", "/dev/ttyUSB4"));
    EXPECT_EQ(test::FileContent(path),
              "; shipped settings\r\n"
              "[setup]\r\n"
              "model=RM310\r\n"
              "com=5\r\n"
              "language=english\r\n"
              "\r\n"
              "[FreqRange]\r\n"
              "data0=01360174\r\n"
              "[ports]\r\n"
              "com5=/dev/ttyUSB4\r\n");
}

TEST_F(IniFileTest, EveryReadSeesTheFileAsItIsNow) {
    const auto path = dir_.Write("a.ini", "[setup]\ncom=1\n");
    const IniFile ini(path);
    EXPECT_EQ(ini.ReadInt("setup", "com", 0), 1);
    dir_.Write("a.ini", "[setup]\ncom=9\n");
    EXPECT_EQ(ini.ReadInt("setup", "com", 0), 9);
}

}  // namespace
}  // namespace vorn
