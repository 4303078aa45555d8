#include "core/SafeFile.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "tests/core/TestDocument.h"

namespace vorn {
namespace {

namespace fs = std::filesystem;

class SafeFileTest : public ::testing::Test {
protected:
    test::TempDir dir_;
};

#ifndef _WIN32  // symbolic links and POSIX permission bits
// Saving through a symbolic link reaches the file it leads to; the link stays a link.
TEST_F(SafeFileTest, ALinkIsWrittenThroughToItsTarget) {
    fs::create_directory(dir_.Path() / "real");
    const auto target = dir_.Write("real/radio.dat", "old");
    fs::create_symlink("real/radio.dat", dir_.Path() / "link.dat");

    ASSERT_TRUE(WriteFileReplacing(dir_.Path() / "link.dat", std::string_view("new")));

    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(dir_.Path() / "link.dat")));
    EXPECT_EQ(test::FileContent(target), "new");
}

// A codeplug holds encryption keys: a private file stays private after a save.
TEST_F(SafeFileTest, TheReplacedFileKeepsItsPermissions) {
    const auto path = dir_.Write("radio.dat", "old");
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);

    ASSERT_TRUE(WriteFileReplacing(path, std::string_view("new")));

    EXPECT_EQ(test::FileContent(path), "new");
    EXPECT_EQ(fs::status(path).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(SafeFileTest, AReadOnlyFileIsRefusedAndLeftAsItWas) {
    const auto path = dir_.Write("radio.dat", "old");
    fs::permissions(path, fs::perms::owner_read | fs::perms::group_read);

    const WriteOutcome outcome = WriteFileReplacing(path, std::string_view("new"));

    EXPECT_FALSE(outcome);
    EXPECT_EQ(outcome.kind, WriteOutcome::Kind::ReadOnly);
    EXPECT_EQ(test::FileContent(path), "old");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_.Path()), fs::directory_iterator()), 1);
}

#endif

// A save killed mid-write leaves "<name>.vorn-tmp-<n>"; the next save of that file clears it,
// and leaves the temporary copies of other files alone.
TEST_F(SafeFileTest, TemporaryCopiesLeftByAKilledSaveGoAtTheNextSave) {
    const auto path = dir_.Write("radio.dat", "old");
    dir_.Write("radio.dat.vorn-tmp-123-0", "half");
    dir_.Write("other.dat.vorn-tmp-5-0", "other's");

    ASSERT_TRUE(WriteFileReplacing(path, std::string_view("new")));

    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir_.Path())) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"other.dat.vorn-tmp-5-0", "radio.dat"}));
}

}  // namespace
}  // namespace vorn
