// File behaviour that differs between the systems the programs run on: the Windows build runs
// these under wine.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/SafeFile.h"
#include "core/shell/SettingsLocation.h"
#include "tests/core/TestDocument.h"

namespace vorn {
namespace {

std::size_t EntriesIn(const std::filesystem::path& folder) {
    std::size_t count = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) ++count;
    return count;
}

// Sets one variable of the process environment for the life of the object.
class EnvironmentVariable {
public:
    EnvironmentVariable(const char* name, const std::string& value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        Set(value);
    }
    ~EnvironmentVariable() { Set(old_); }
    EnvironmentVariable(const EnvironmentVariable&) = delete;
    EnvironmentVariable& operator=(const EnvironmentVariable&) = delete;

private:
    void Set(const std::string& value) {
#ifdef _WIN32
        _putenv_s(name_, value.c_str());
#else
        if (value.empty()) {
            unsetenv(name_);
        } else {
            setenv(name_, value.c_str(), 1);
        }
#endif
    }
    const char* name_;
    std::string old_;
};

TEST(SafeSave, ReplacesAnExistingFileWholeAndLeavesNothingBeside) {
    for (const std::string& old : std::vector<std::string>{"", "short", std::string(5000, 'x')}) {
        test::TempDir folder;
        const auto file = folder.Path() / "codeplug.dat";
        if (!old.empty()) folder.Write("codeplug.dat", old);
        const std::string content = "new content\nwith\r\nline ends kept\n";
        ASSERT_TRUE(WriteFileReplacing(file, std::string_view(content))) << old.size();
        EXPECT_EQ(test::FileContent(file), content);
        EXPECT_EQ(EntriesIn(folder.Path()), 1u);
    }
}

TEST(SafeSave, WorksInAFolderWithANameBeyondAscii) {
    test::TempDir root;
    const auto folder = root.Path() / std::filesystem::path(u8"Funkger\u00e4te \u9891\u9053");
    std::filesystem::create_directories(folder);
    const auto file = folder / std::filesystem::path(u8"\u9891\u9053.dat");
    ASSERT_TRUE(WriteFileReplacing(file, std::string_view("first")));
    ASSERT_TRUE(WriteFileReplacing(file, std::string_view("second")));
    EXPECT_EQ(test::FileContent(file), "second");
    EXPECT_EQ(EntriesIn(folder), 1u);
}

// Windows refuses to replace a file that another program holds open; POSIX systems replace the
// name and the reader keeps the old content. Either way the file is whole and nothing is left
// beside it.
TEST(SafeSave, AFileHeldOpenByAReaderIsReplacedOrKeptWhole) {
    test::TempDir folder;
    const auto file = folder.Write("codeplug.dat", "old content");
    std::ifstream reader(file, std::ios::binary);
    ASSERT_TRUE(reader.is_open());
    const bool replaced = WriteFileReplacing(file, std::string_view("new content"));
#ifdef _WIN32
    EXPECT_FALSE(replaced);
    EXPECT_EQ(test::FileContent(file), "old content");
#else
    EXPECT_TRUE(replaced);
    EXPECT_EQ(test::FileContent(file), "new content");
#endif
    EXPECT_EQ(EntriesIn(folder.Path()), 1u);
}

// The running system's per-user folder, found through the process environment.
TEST(UserSettingsFolder, FirstRunCopiesTheDefaultsIntoThisSystemsUserFolder) {
    test::TempDir root;
    const auto bin = root.Path() / "prefix" / "bin";
    const auto data = root.Path() / "prefix" / "share" / "vorn";
    std::filesystem::create_directories(bin);
    std::filesystem::create_directories(data);
    std::ofstream(data / "setting.ini", std::ios::binary) << "[setup]\nmodel=RM310\n";
    const auto user = root.Path() / "user";
#ifdef _WIN32
    const EnvironmentVariable variable("APPDATA", user.string());
    const auto expected = user / "Vorn" / "setting.ini";
    EXPECT_EQ(CurrentPlatform(), Platform::Windows);
#else
    const EnvironmentVariable variable("XDG_CONFIG_HOME", user.string());
    const auto expected = user / "vorn" / "setting.ini";
#endif
    const auto location =
        LocateSettings(std::nullopt, bin, CurrentPlatform(), ProcessEnvironment());
    EXPECT_TRUE(location.installed);
    EXPECT_EQ(location.settingsFile, expected);
    ASSERT_EQ(PrepareUserSettings(location), "");
    EXPECT_EQ(test::FileContent(expected), "[setup]\nmodel=RM310\n");
}

}  // namespace
}  // namespace vorn
