/*
 * Checks that ProgramInformation answers --version and --help with the text to print, even after a
 * file name, and returns nothing for arguments that should start the program.
 */
#include <gtest/gtest.h>

#include "core/shell/CommandLine.h"
#include "core/shell/ProgramVersion.h"

namespace vorn {
namespace {

TEST(ProgramInformationTest, HelpAndVersionAreAnsweredWithoutStarting) {
    EXPECT_EQ(ProgramInformation({"a.dat", "--version"}),
              "vorn " + std::string(ProgramVersion()) + "\n");
    EXPECT_NE(ProgramInformation({"--help"}).value_or("").find(kUsage), std::string::npos);
    EXPECT_FALSE(ProgramInformation({"--settings", "x.ini", "a.dat"}));
}

}  // namespace
}  // namespace vorn
