/*
 * Checks the shell rules that need no window: the window title and caption, the status pane texts,
 * the about box and tool tips read from a language file, the menu rules and command table, band
 * lists and band choice, and command line parsing. The tests that need files use the TextFiles
 * fixture. It writes each file into its own test::TempDir and hands back the path, which then goes
 * to LanguageTable or Settings. FrameTexts is only that fixture under a clearer suite name.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "core/shell/BandList.h"
#include "core/shell/CommandIds.h"
#include "core/shell/CommandLine.h"
#include "core/shell/FrameTexts.h"
#include "core/shell/MenuCommands.h"
#include "tests/support/SettingsFolder.h"

namespace vorn {
namespace {

// Each test gets a fresh folder, so files written with the same name by different tests do not
// meet.
class TextFiles : public ::testing::Test {
protected:
    std::filesystem::path Write(const char* name, const std::string& text) {
        return folder_.Write(name, text);
    }
    test::TempDir folder_;
};

using FrameTexts = TextFiles;

// The version text keeps its last five characters: "Version V1.00" gives "V1.00". A text shorter
// than five, such as "V1", is kept whole.
TEST(WindowTitle, IsTheModelAndTheLastFiveCharactersOfTheVersion) {
    EXPECT_EQ(MainWindowTitle("RM310", "Version V1.00"), "RM310 V1.00");
    EXPECT_EQ(MainWindowTitle("RM310", "版本 V2.10"), "RM310 V2.10");
    EXPECT_EQ(MainWindowTitle("RM430", "V1"), "RM430 V1");
    EXPECT_EQ(MainWindowCaption("RM310 V1.00", "default"), "RM310 V1.00 - default");
}

TEST(StatusPanes, ShowWholeMegahertzAndTheLocalTime) {
    // The band limits are in 10 Hz units and are cut to whole megahertz, not rounded. 13,600,000 /
    // 100,000 gives 136, and 46,999,999 gives 469, not 470.
    EXPECT_EQ(BandPaneText(13'600'000, 17'400'000), "136MHz - 174MHz");
    EXPECT_EQ(BandPaneText(40'012'500, 46'999'999), "400MHz - 469MHz");
    // std::tm counts years from 1900 and months from 0, so 4 is May. The pane pads each field to
    // two digits and ends with a space.
    std::tm when{};
    when.tm_year = 2024 - 1900;
    when.tm_mon = 4;
    when.tm_mday = 1;
    when.tm_hour = 9;
    when.tm_min = 5;
    when.tm_sec = 7;
    EXPECT_EQ(TimePaneText(when), "2024-05-01 09:05:07 ");
}

// The about name joins IDS_AboutName, the model and IDS_MODELNAME with spaces. The model line puts
// the model between IDS_ABOUTMODEL and IDS_ABOUTRADIO. A tool tip is cut to its first 19
// characters, and a command with no tip text gives an empty string.
TEST_F(FrameTexts, AboutBoxAndToolTipsComeFromTheStringTable) {
    const LanguageTable texts(Write("t.lang",
                                    "[String]\nIDS_AboutName=Vorn\nIDS_MODELNAME=Software\n"
                                    "IDS_ABOUTMODEL=For\nIDS_ABOUTRADIO=radios\n"
                                    "IDS_AboutVersion=Version V1.00\nIDS_COPYRIGHT=(C)\n"
                                    "IDS_TIP_57600=A tip that is much longer than nineteen\n"));
    const auto about = AboutBoxTexts(texts, "RM310");
    EXPECT_EQ(about.name, "Vorn RM310 Software");
    EXPECT_EQ(about.model, "For RM310 radios");
    EXPECT_EQ(about.version, "Version V1.00");
    EXPECT_EQ(about.copyright, "(C)");
    EXPECT_EQ(ToolTipText(texts, command::kFileNew), "A tip that is much ");
    EXPECT_EQ(ToolTipText(texts, command::kFileOpen), "");
}

// The model match is case-sensitive, since "rm350" is refused. The test mode entry appears for
// setting 1 and not for 0.
TEST(MenuRules, QuickTextAndDisplayStayOnlyForTheirModels) {
    EXPECT_TRUE(EditMenuKeepsQuickTextAndDisplay("RM350"));
    EXPECT_TRUE(EditMenuKeepsQuickTextAndDisplay("RM330"));
    EXPECT_FALSE(EditMenuKeepsQuickTextAndDisplay("RM430"));
    EXPECT_FALSE(EditMenuKeepsQuickTextAndDisplay("rm350"));
    EXPECT_FALSE(MenuOffersTestMode(0));
    EXPECT_TRUE(MenuOffersTestMode(1));
}

// FindMenuCommand returns nullptr for an unknown id. That is why the first lookup is asserted
// before it is dereferenced.
TEST(MenuRules, EveryCommandHasItsKeyAndTheEditCommandsTheirNodes) {
    const auto* channel = FindMenuCommand(command::kEditChannel);
    ASSERT_NE(channel, nullptr);
    EXPECT_EQ(channel->node, 6);
    EXPECT_EQ(FindMenuCommand(command::kEditRxGroup)->node, 12);
    EXPECT_EQ(FindMenuCommand(command::kSettingChinese)->accelerator, "Ctrl+C");
    EXPECT_EQ(FindMenuCommand(command::kProgramTestMode)->accelerator, "Ctrl+T");
    EXPECT_EQ(FindMenuCommand(12345), nullptr);
}

// Writes a settings file with an empty setup section and the given lines under FreqRange.
class BandLists : public TextFiles {
protected:
    Settings WithBands(const std::string& bands) {
        return Settings(Write("setting.ini", "[setup]\n\n[FreqRange]\n" + bands));
    }
};

// freq4 is missing, so the list ends after freq3 and freq5 is never read. The selection stays at
// the band asked for.
TEST_F(BandLists, StopAtTheFirstMissingText) {
    const auto settings = WithBands("freq0=a\nfreq1=b\nfreq2=c\nfreq3=d\nfreq5=f\n");
    const auto list = BandListFor(settings, "RM310", 2);
    EXPECT_EQ(list.texts, (std::vector<std::string>{"a", "b", "c", "d"}));
    EXPECT_EQ(list.selected, 2);
    EXPECT_FALSE(list.locked);
}

// For RM310S only freq6 is offered, at position 0, whatever band was asked for. The list is
// locked, and picking it does not ask.
TEST_F(BandLists, TheRm310sOffersOnlyBandSixAndNeverChanges) {
    const auto settings =
        WithBands("freq0=a\nfreq1=b\nfreq2=c\nfreq3=d\nfreq4=e\nfreq5=f\nfreq6=g\n");
    const auto list = BandListFor(settings, "RM310S", 0);
    EXPECT_EQ(list.texts, (std::vector<std::string>{"g"}));
    EXPECT_EQ(list.selected, 0);
    EXPECT_TRUE(list.locked);
    EXPECT_FALSE(ChooseBand(list, 0, 0).ask);
}

// Only a valid index that differs from the current band asks. The current band 1, the index -1 and
// the index 3 (past the three entries) do not.
TEST_F(BandLists, OnlyAnotherBandAsks) {
    const auto settings = WithBands("freq0=a\nfreq1=b\nfreq2=c\n");
    const auto list = BandListFor(settings, "RM310", 1);
    EXPECT_FALSE(ChooseBand(list, 1, 1).ask);
    EXPECT_FALSE(ChooseBand(list, 1, -1).ask);
    EXPECT_FALSE(ChooseBand(list, 1, 3).ask);
    const auto choice = ChooseBand(list, 1, 2);
    EXPECT_TRUE(choice.ask);
    EXPECT_EQ(choice.band, 2);
}

// With no band texts the selection is -1, even though band 0 was asked for.
TEST_F(BandLists, NoBandsGiveAnEmptyList) {
    const auto list = BandListFor(WithBands(""), "RM310", 0);
    EXPECT_TRUE(list.texts.empty());
    EXPECT_EQ(list.selected, -1);
}

// Without --settings the path is setting.ini beside the program path. The option takes its value
// as the next argument or after '='. One bare argument is the file to open.
TEST(CommandLineTest, TakesTheSettingsAndOneFile) {
    const std::filesystem::path program = "/opt/vorn";
    const auto plain = ParseCommandLine({}, program);
    ASSERT_TRUE(plain.options);
    EXPECT_EQ(plain.options->settingsPath, program / "setting.ini");
    EXPECT_FALSE(plain.options->file);

    const auto both = ParseCommandLine({"--settings", "/etc/vorn.ini", "radio.dat"}, program);
    ASSERT_TRUE(both.options);
    EXPECT_EQ(both.options->settingsPath, "/etc/vorn.ini");
    EXPECT_EQ(both.options->file, std::filesystem::path("radio.dat"));

    EXPECT_EQ(ParseCommandLine({"--settings=/x.ini"}, program).options->settingsPath, "/x.ini");
}

// A --settings without a value, an unknown option and a second file each give no options and a
// non-empty error.
TEST(CommandLineTest, RefusesWhatItDoesNotKnow) {
    for (const auto& arguments :
         std::vector<std::vector<std::string>>{{"--settings"}, {"--colour"}, {"a.dat", "b.dat"}}) {
        const auto parsed = ParseCommandLine(arguments, "/opt/vorn");
        EXPECT_FALSE(parsed.options);
        EXPECT_FALSE(parsed.error.empty());
    }
}

}  // namespace
}  // namespace vorn
