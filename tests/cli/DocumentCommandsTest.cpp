/*
 * Runs the command-line front end in-process, with its output and errors captured in string
 * streams, against a scratch folder that holds setting.ini. Cli puts the --settings option first
 * so every run reads that folder. The tests then check exit codes, messages and the files left on
 * disk for creation, info, bad arguments and a missing settings file.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "cli/CliCommand.h"
#include "tests/core/TestDocument.h"

namespace vorn::cli {
namespace {

struct CliRun {
    int code;
    std::string out;
    std::string err;
};

class DocumentCommandsTest : public ::testing::Test {
protected:
    // The constructor writes the settings once per test, before any command runs.
    DocumentCommandsTest() { dir_.WriteSettings("model=RM310\nlanguage=english"); }

    CliRun Cli(std::vector<std::string> args) {
        args.insert(args.begin(), {"--settings", (dir_.Path() / "setting.ini").string()});
        std::ostringstream out, err;
        const int code = RunCli(args, "/nonexistent", out, err);
        return {code, out.str(), err.str()};
    }

    std::string File(const char* name) { return (dir_.Path() / name).string(); }

    test::SettingsFolder dir_;
};

TEST_F(DocumentCommandsTest, NewThenInfoShowsTheRadioInformationBlock) {
    auto run = Cli({"new", File("radio.dat"), "--band", "4"});
    ASSERT_EQ(run.code, kExitOk) << run.err;
    // A new file has the document's full fixed size.
    EXPECT_EQ(std::filesystem::file_size(File("radio.dat")), 262'208u);

    run = Cli({"info", File("radio.dat")});
    ASSERT_EQ(run.code, kExitOk) << run.err;
    for (const char* expected : {"RM310", "4 400-430MHz", "400.00000 - 430.00000 MHz",
                                 "2013-08-03 07:07:07", "V01.12", "V01.00", "012345678901234"}) {
        // Each expected piece only has to appear somewhere in the info output; their order is not
        // checked.
        EXPECT_NE(run.out.find(expected), std::string::npos) << expected << "\n" << run.out;
    }
}

TEST_F(DocumentCommandsTest, BadInputIsAnErrorWithAClearMessage) {
    struct Case {
        std::vector<std::string> args;
        int code;
        const char* message;
    };
    dir_.Write("foreign.dat", std::string(300, 'x'));
    // Band 16 is a usage error, while band 9 is a failure because the table has no such entry;
    // both runs must leave no x.dat behind.
    for (const auto& c : std::vector<Case>{
             {{"info", File("missing.dat")}, kExitFailure, "no such file"},
             {{"info", File("foreign.dat")}, kExitFailure, "not a codeplug file"},
             {{"info"}, kExitUsage, "usage"},
             {{"new", File("x.dat"), "--band", "16"}, kExitUsage, "band number"},
             {{"new", File("x.dat"), "--band", "9"}, kExitFailure, "not in the band table"},
             {{"frobnicate"}, kExitUsage, "unknown command"},
         }) {
        const auto run = Cli(c.args);
        EXPECT_EQ(run.code, c.code) << c.args[0];
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    }
    EXPECT_FALSE(std::filesystem::exists(File("x.dat")));
    // The foreign file must keep its 300 bytes, so a failed info run never writes to the file it
    // reads.
    EXPECT_EQ(std::filesystem::file_size(File("foreign.dat")), 300u);
}

TEST_F(DocumentCommandsTest, AGarbageFileGetsOneAccurateError) {
    // A file of exactly the right size but the wrong contents must give a single error line naming
    // the text a codeplug starts with.
    dir_.Write("garbage.dat", std::string(CPcSoftwareDoc::kFileSize, 'x'));
    const auto run = Cli({"info", File("garbage.dat")});
    EXPECT_EQ(run.code, kExitFailure);
    EXPECT_EQ(run.err, "vorn-cli: " + File("garbage.dat") +
                           ": not a codeplug file (it does not start with \"RM310 Radio Program "
                           "data\")\n");
}

TEST_F(DocumentCommandsTest, NewReplacesAnExistingFileOnlyWithForce) {
    dir_.Write("mine.dat", "mine");
    auto run = Cli({"new", File("mine.dat")});
    EXPECT_EQ(run.code, kExitFailure);
    EXPECT_NE(run.err.find("already exists"), std::string::npos) << run.err;
    EXPECT_EQ(std::filesystem::file_size(File("mine.dat")), 4u);
    // With --force the existing file is replaced by a full new document.
    run = Cli({"new", File("mine.dat"), "--force"});
    EXPECT_EQ(run.code, kExitOk) << run.err;
    EXPECT_EQ(std::filesystem::file_size(File("mine.dat")), CPcSoftwareDoc::kFileSize);
}

TEST_F(DocumentCommandsTest, ABadBandNamesTheBandsOfTheTable) {
    for (const char* band : {"16", "9"}) {
        const auto run = Cli({"new", File("x.dat"), "--band", band});
        // Both kinds of bad band list the table's bands instead of a bare numeric range.
        EXPECT_NE(run.err.find("the bands are: 0 (136-174MHz), 1 ("), std::string::npos) << run.err;
        EXPECT_EQ(run.err.find("0 to 15"), std::string::npos) << run.err;
    }
}

TEST_F(DocumentCommandsTest, MissingSettingsFileStopsWithTheFixedMessage) {
    std::ostringstream out, err;
    // RunCli is called directly because Cli would put the scratch folder's valid settings path in
    // front.
    const int code = RunCli({"--settings", File("nowhere/setting.ini"), "info", "x.dat"},
                            "/nonexistent", out, err);
    EXPECT_EQ(code, kExitNoSettings);
    // A missing settings file has its own exit code and a fixed message without the program
    // prefix.
    EXPECT_EQ(err.str(), "Can not find the file setting.ini!\n");
}

}  // namespace
}  // namespace vorn::cli
