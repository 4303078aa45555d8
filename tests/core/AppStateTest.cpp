/*
 * Tests the application state: starting it from a settings file, choosing the language file from
 * the setting or else the locale, zone counts and defaults per model, switching languages at run
 * time, and tolerance of a malformed settings file. Each test uses its own temporary folder, and
 * the language files are looked up next to the settings file.
 */
#include "core/AppState.h"

#include <gtest/gtest.h>

#include "core/PcSoftwareDoc.h"
#include "tests/core/TestDocument.h"

namespace vorn {
namespace {

// A missing settings file makes Start return false. The fixed message for that case is checked
// word for word.
TEST(AppStateTest, StartFailsWithoutSettingsFile) {
    test::TempDir dir;
    AppState app;
    EXPECT_FALSE(app.Start(dir.Path() / "setting.ini", "C"));
    EXPECT_STREQ(AppState::kMissingSettingsMessage, "Can not find the file setting.ini!");
}

// An explicit language setting wins over the locale. Without one, only a zh_CN locale picks
// chinese.lang; zh_TW, en_US and C fall back to english.lang.
TEST(AppStateTest, LanguageFollowsTheSettingOrElseTheLocale) {
    struct Case {
        std::string language;
        std::string locale;
        std::string file;
    };
    for (const auto& c : std::vector<Case>{{"", "zh_CN.UTF-8", "chinese.lang"},
                                           {"", "en_US.UTF-8", "english.lang"},
                                           {"", "zh_TW.UTF-8", "english.lang"},
                                           {"", "C", "english.lang"},
                                           {"english", "zh_CN.UTF-8", "english.lang"},
                                           {"chinese", "C", "chinese.lang"}}) {
        test::TempDir dir;
        const auto settings = dir.Write(
            "setting.ini", c.language.empty() ? "[setup]\n" : "[setup]\nlanguage=" + c.language);
        AppState app;
        ASSERT_TRUE(app.Start(settings, c.locale));
        EXPECT_EQ(app.LanguagePath(), dir.Path() / c.file) << c.locale;
        // Choosing by locale does not write the choice.
        EXPECT_EQ(app.Config().Language(), c.language);
    }
}

// The model name must match exactly: only "RM430" and "RM350" give 16 zones. Lowercase, other or
// empty names give 2.
TEST(AppStateTest, ZoneCountAndDefaultsFollowTheModel) {
    EXPECT_EQ(AppState::ZoneCountFor("RM430"), 16);
    EXPECT_EQ(AppState::ZoneCountFor("RM350"), 16);
    EXPECT_EQ(AppState::ZoneCountFor("RM310"), 2);
    EXPECT_EQ(AppState::ZoneCountFor("rm430"), 2);
    EXPECT_EQ(AppState::ZoneCountFor(""), 2);

    test::TempDir dir;
    AppState app;
    // Only the model is set, so basic, com and the version strings show their defaults.
    ASSERT_TRUE(app.Start(dir.Write("setting.ini", "[setup]\nmodel=RM430\n"), "C"));
    EXPECT_EQ(app.ZoneCount(), 16);
    EXPECT_EQ(app.Config().Basic(), 1);
    EXPECT_EQ(app.Config().Com(), 1);
    EXPECT_EQ(app.McuVersion(), "V01.00");
    EXPECT_EQ(app.DataVersion(), "D01.00");
    EXPECT_TRUE(app.StartupFlag());
}

// A successful switch loads the new texts and stores the choice. A failed switch keeps the texts
// already loaded and clears the stored language to empty.
TEST(AppStateTest, SwitchingToAMissingLanguageKeepsTheTextsAndClearsTheSetting) {
    test::TempDir dir;
    dir.Write("english.lang", "[String]\nIDS_OFF=Off\n");
    dir.Write("chinese.lang", "[String]\nIDS_OFF=关\n");
    AppState app;
    ASSERT_TRUE(app.Start(dir.Write("setting.ini", "[setup]\nlanguage=english\n"), "C"));
    EXPECT_TRUE(app.SwitchLanguage("chinese"));
    EXPECT_EQ(app.Text("IDS_OFF"), "关");
    EXPECT_EQ(app.Config().Language(), "chinese");
    EXPECT_FALSE(app.SwitchLanguage("klingon"));
    EXPECT_EQ(app.Text("IDS_OFF"), "关");
    EXPECT_EQ(app.Config().Language(), "");
}

}  // namespace
}  // namespace vorn

namespace vorn {
namespace {

// Lines that cannot be read are skipped or fall back to defaults, and the document still opens. A
// line before any section and an unclosed header are ignored. Invalid bytes become U+FFFD, a key
// with no '=' keeps its default, and an overlong value is cut to 260 characters.
TEST(AppStateTest, BrokenSettingsLinesGiveTheDefaults) {
    test::TempDir dir;
    AppState app;
    ASSERT_TRUE(app.Start(dir.Write("setting.ini",
                                    "\xEF\xBB\xBFgarbage before any section\n"
                                    "[setup\n"
                                    "[setup]\n"
                                    "model=RM\xFF\xFE\n"
                                    "basic\n"
                                    "com=\n"
                                    "language=" +
                                        std::string(5000, 'x') +
                                        "\n"
                                        "[FreqRange]\n"
                                        "data0=zz\n"),
                          "C"));
    // Each of the bytes 0xFF and 0xFE becomes one U+FFFD, encoded as EF BF BD.
    EXPECT_EQ(app.ModelName(), "RM\xEF\xBF\xBD\xEF\xBF\xBD");
    EXPECT_EQ(app.Config().Basic(), 1);
    EXPECT_EQ(app.Config().Com(), 0);  // present but empty reads as 0, as a profile read does
    EXPECT_EQ(app.Config().Language().size(), 260u);
    ScriptedMessages messages;
    CPcSoftwareDoc doc(app, messages);
    doc.OnNewDocument();
    // An unreadable band table row leaves band 0 with a lower limit of 0.
    EXPECT_EQ(doc.FindBand(), 0);
    EXPECT_EQ(doc.LowerLimit(), 0);
}

}  // namespace
}  // namespace vorn
