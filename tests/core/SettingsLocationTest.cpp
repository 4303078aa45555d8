/*
 * Checks where the settings file and packaged data are looked for, and how a first run prepares
 * the user's copy. LocateSettings takes an optional given path, the program's folder, a platform
 * and an environment lookup, and returns the settings file, whether it counts as installed, and
 * the data folder. PrepareUserSettings then copies the packaged setting.ini to that file and
 * returns an empty string on success or a problem message. The environment is passed in as a
 * function, so these cases never read the real process environment.
 */
#include "core/shell/SettingsLocation.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

#include "core/AppState.h"
#include "tests/core/TestDocument.h"

namespace vorn {
namespace {

// A name missing from the map gives nullopt, which counts as an unset variable. The map is moved
// into the lambda so the lookup stays valid after the argument is gone.
EnvironmentLookup Environment(std::map<std::string, std::string> values) {
    return [values = std::move(values)](const char* name) -> std::optional<std::string> {
        const auto found = values.find(name);
        if (found == values.end()) return std::nullopt;
        return found->second;
    };
}

// A prefix with bin/ and share/vorn/ as an installation lays them out, and a user's home.
class InstalledLayout : public ::testing::Test {
protected:
    // Packaged defaults plus English and Chinese language files. bin/ starts without a
    // setting.ini, so Locate finds the installed case unless a test adds one there.
    void SetUp() override {
        std::filesystem::create_directories(bin());
        std::filesystem::create_directories(data());
        std::ofstream(data() / "setting.ini") << "[setup]\nmodel=RM310\n";
        std::ofstream(data() / "english.lang") << "[String]\n";
        std::ofstream(data() / "chinese.lang") << "[String]\n";
    }
    std::filesystem::path bin() const { return root.Path() / "usr" / "bin"; }
    std::filesystem::path data() const { return root.Path() / "usr" / "share" / "vorn"; }
    std::filesystem::path home() const { return root.Path() / "home"; }
    // Only HOME is set, so on Linux the user's file lands under home/.config/vorn.
    SettingsLocation Locate(std::optional<std::filesystem::path> given = std::nullopt) const {
        return LocateSettings(given, bin(), Platform::Linux,
                              Environment({{"HOME", home().string()}}));
    }

    test::TempDir root;
};

TEST_F(InstalledLayout, FindsTheSettingsInTheirThreePlaces) {
    const auto installed = Locate();
    EXPECT_TRUE(installed.installed);
    EXPECT_EQ(installed.settingsFile, home() / ".config" / "vorn" / "setting.ini");
    EXPECT_EQ(installed.dataDirectory, data());

    const auto given = Locate(root.Path() / "mine.ini");
    EXPECT_FALSE(given.installed);
    EXPECT_EQ(given.settingsFile, root.Path() / "mine.ini");

    // A setting.ini beside the program (a build folder, a portable copy) wins over the user's.
    std::ofstream(bin() / "setting.ini") << "[setup]\n";
    // The same call with no given path now yields the program's folder and leaves the data folder
    // empty.
    const auto portable = Locate();
    EXPECT_FALSE(portable.installed);
    EXPECT_EQ(portable.settingsFile, bin() / "setting.ini");
    EXPECT_TRUE(portable.dataDirectory.empty());
}

TEST_F(InstalledLayout, WithoutPackagedDefaultsTheMissingFileIsBesideTheProgram) {
    // With no packaged setting.ini there is nothing to copy: preparation reports no problem, yet
    // the file beside the program does not exist and Start fails.
    std::filesystem::remove(data() / "setting.ini");
    const auto location = Locate();
    EXPECT_FALSE(location.installed);
    EXPECT_EQ(location.settingsFile, bin() / "setting.ini");
    EXPECT_TRUE(PrepareUserSettings(location).empty());
    AppState app;
    EXPECT_FALSE(app.Start(location.settingsFile, "C", location.dataDirectory));
}

TEST_F(InstalledLayout, FirstRunCopiesTheDefaultsAndLaterRunsKeepTheUsersFile) {
    const auto location = Locate();
    ASSERT_EQ(PrepareUserSettings(location), "");
    EXPECT_EQ(test::FileContent(location.settingsFile), test::FileContent(data() / "setting.ini"));

    // A second preparation must not overwrite the user's edited file with the defaults.
    std::ofstream(location.settingsFile, std::ios::binary)
        << "[setup]\nmodel=RM350\nlanguage=chinese\n";
    ASSERT_EQ(PrepareUserSettings(location), "");
    EXPECT_EQ(test::FileContent(location.settingsFile), "[setup]\nmodel=RM350\nlanguage=chinese\n");
}

TEST_F(InstalledLayout, FirstRunReportsAHomeItCannotWrite) {
    // A plain file where the home folder should be makes creating home/.config fail; the returned
    // message mentions .config.
    std::ofstream(home()) << "a file where the home folder should be";
    const std::string problem = PrepareUserSettings(Locate());
    EXPECT_NE(problem.find(".config"), std::string::npos) << problem;
}

TEST_F(InstalledLayout, LanguageFilesComeFromTheUserFolderFirst) {
    const auto location = Locate();
    ASSERT_EQ(PrepareUserSettings(location), "");
    AppState packaged;
    // The locale zh_CN.UTF-8 picks chinese.lang. The user folder has no copy yet, so the packaged
    // one is used.
    ASSERT_TRUE(packaged.Start(location.settingsFile, "zh_CN.UTF-8", location.dataDirectory));
    EXPECT_EQ(packaged.LanguagePath(), data() / "chinese.lang");

    const auto own = location.settingsFile.parent_path() / "chinese.lang";
    std::ofstream(own) << "[String]\n";
    AppState user;
    ASSERT_TRUE(user.Start(location.settingsFile, "zh_CN.UTF-8", location.dataDirectory));
    EXPECT_EQ(user.LanguagePath(), own);
    // The user folder has no english.lang, so switching falls back to the packaged file.
    EXPECT_TRUE(user.SwitchLanguage("english"));
    EXPECT_EQ(user.LanguagePath(), data() / "english.lang");
}

TEST(UserConfigDirectoryTest, FollowsEachPlatformsConvention) {
    struct Case {
        Platform platform;
        std::map<std::string, std::string> environment;
        std::filesystem::path expected;
    };
    // A relative XDG_CONFIG_HOME ("cfg") is ignored in favour of HOME, and with no HOME on Linux
    // the result is an empty path. The folder name is lowercase on Linux and capitalised on
    // Windows and macOS.
    for (const auto& c : std::vector<Case>{
             {Platform::Linux, {{"HOME", "/home/ann"}}, "/home/ann/.config/vorn"},
             {Platform::Linux, {{"HOME", "/home/ann"}, {"XDG_CONFIG_HOME", "/cfg"}}, "/cfg/vorn"},
             {Platform::Linux,
              {{"HOME", "/home/ann"}, {"XDG_CONFIG_HOME", "cfg"}},
              "/home/ann/.config/vorn"},
             {Platform::Linux, {}, ""},
             {Platform::Windows,
              {{"APPDATA", "C:/Users/ann/AppData/Roaming"}},
              "C:/Users/ann/AppData/Roaming/Vorn"},
             {Platform::MacOS,
              {{"HOME", "/Users/ann"}},
              "/Users/ann/Library/Application Support/Vorn"},
         }) {
        EXPECT_EQ(UserConfigDirectory(c.platform, Environment(c.environment)), c.expected)
            << c.expected;
    }
}

}  // namespace
}  // namespace vorn
