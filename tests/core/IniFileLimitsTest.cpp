// The settings and language files are looked up many times a second: unchanged files come from
// memory, changed ones are read again, and files that are not ordinary or are far too large never
// stall the program.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include "core/AppState.h"
#include "core/IniFile.h"
#include "tests/core/TestDocument.h"

namespace vorn {
namespace {

namespace fs = std::filesystem;

class IniFileLimitsTest : public ::testing::Test {
protected:
    test::TempDir dir_;
};

TEST_F(IniFileLimitsTest, AnUnchangedFileIsServedFromMemoryAndAChangedOneReadAgain) {
    const auto path = dir_.Write("setting.ini", "[setup]\nmodel=RM310\n");
    const auto time = fs::last_write_time(path) - std::chrono::seconds(10);
    fs::last_write_time(path, time);
    const IniFile file(path);
    EXPECT_EQ(file.ReadText("setup", "model", "", 261), "RM310");

    // Same size, same modification time: the lines in memory stand.
    dir_.Write("setting.ini", "[setup]\nmodel=RM430\n");
    fs::last_write_time(path, time);
    EXPECT_EQ(file.ReadText("setup", "model", "", 261), "RM310");

    // Another modification time (or size) is read again.
    fs::last_write_time(path, time + std::chrono::seconds(1));
    EXPECT_EQ(file.ReadText("setup", "model", "", 261), "RM430");
    dir_.Write("setting.ini", "[setup]\nmodel=RM350S\n");
    fs::last_write_time(path, time + std::chrono::seconds(1));
    EXPECT_EQ(file.ReadText("setup", "model", "", 261), "RM350S");

    // The program's own writes are seen at once, however quickly they follow each other.
    ASSERT_TRUE(file.WriteText("setup", "com", "4"));
    EXPECT_EQ(file.ReadInt("setup", "com", 1), 4);
    ASSERT_TRUE(file.WriteText("setup", "com", "5"));
    EXPECT_EQ(file.ReadInt("setup", "com", 1), 5);
}

TEST_F(IniFileLimitsTest, AFileFarTooLargeReadsAsEmptyAndIsReported) {
    const auto path = dir_.Write(
        "setting.ini", "[setup]\nmodel=RM310\n" + std::string(IniFile::kMaxFileSize, ';'));
    const IniFile file(path);
    EXPECT_EQ(file.ReadText("setup", "model", "none", 261), "none");
    EXPECT_EQ(file.Problem(), FileProblem::TooLarge);
}

TEST_F(IniFileLimitsTest, AnOverlongLineIsSkippedAndReportedWhileTheRestIsRead) {
    const auto path =
        dir_.Write("english.lang", "[String]\nIDS_A=" + std::string(IniFile::kMaxLineLength, 'x') +
                                       "\nIDS_B=kept\n");
    const IniFile file(path);
    EXPECT_EQ(file.ReadText("String", "IDS_A", "", 1000), "");
    EXPECT_EQ(file.ReadText("String", "IDS_B", "", 1000), "kept");
    EXPECT_EQ(file.Problem(), FileProblem::LongLine);
}

#ifndef _WIN32  // pipes are a POSIX file kind
// A pipe or a folder in place of a settings or language file would block or read as nothing.
TEST_F(IniFileLimitsTest, PipesAndFoldersReadAsEmptyWithoutBlocking) {
    ASSERT_EQ(::mkfifo((dir_.Path() / "english.lang").c_str(), 0600), 0);
    fs::create_directory(dir_.Path() / "chinese.lang");
    EXPECT_EQ(IniFile(dir_.Path() / "english.lang").ReadText("String", "IDS_A", "", 10), "");
    EXPECT_EQ(IniFile(dir_.Path() / "english.lang").Problem(), FileProblem::NotRegular);
    EXPECT_EQ(IniFile(dir_.Path() / "chinese.lang").Problem(), FileProblem::Folder);

    dir_.Write("setting.ini", "[setup]\nlanguage=english\n");
    AppState app;
    ASSERT_TRUE(app.Start(dir_.Path() / "setting.ini", "C"));
    const auto troubles = app.FileTroubles();
    ASSERT_EQ(troubles.size(), 1u);
    EXPECT_EQ(troubles[0].path, dir_.Path() / "english.lang");
    EXPECT_EQ(troubles[0].problem, FileProblem::NotRegular);
}
#endif

}  // namespace
}  // namespace vorn
