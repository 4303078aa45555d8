/*
 * Tests the dump command end to end: new documents are made through the command line, sometimes
 * patched byte by byte on disk, and dumped back as JSON text. The first test requires dumps to be
 * identical across runs and across files, and checks a few fields of a fresh document. The second
 * writes a damaged channel record and requires that the dump is still valid JSON, with the damaged
 * values shown in fallback form.
 */
#include "cli/DumpCommand.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "cli/CliCommand.h"
#include "core/sections/channel/ChannelLayout.h"
#include "tests/core/TestDocument.h"

namespace vorn::cli {
namespace {

class DumpCommandTest : public ::testing::Test {
protected:
    DumpCommandTest() { dir_.WriteSettings("model=RM310\nlanguage=english"); }

    int Cli(std::vector<std::string> args, std::string& out, std::string& err) {
        args.insert(args.begin(), {"--settings", (dir_.Path() / "setting.ini").string()});
        std::ostringstream outStream, errStream;
        const int code = RunCli(args, "/nonexistent", outStream, errStream);
        out = outStream.str();
        err = errStream.str();
        return code;
    }

    std::string Dump(const std::string& file) {
        std::string out, err;
        // The output is returned even when the command fails, so the calling test can go on.
        EXPECT_EQ(Cli({"dump", file}, out, err), kExitOk) << err;
        return out;
    }

    std::string File(const char* name) { return (dir_.Path() / name).string(); }

    test::SettingsFolder dir_;
};

TEST_F(DumpCommandTest, ANewDocumentDumpsAsStableJson) {
    std::string out, err;
    ASSERT_EQ(Cli({"new", File("a.dat")}, out, err), kExitOk) << err;
    ASSERT_EQ(Cli({"new", File("b.dat")}, out, err), kExitOk) << err;

    const std::string first = Dump(File("a.dat"));
    // Dumping the same file twice, and dumping a second new file, must give identical text.
    EXPECT_EQ(Dump(File("a.dat")), first);
    EXPECT_EQ(Dump(File("b.dat")), first);

    ASSERT_TRUE(Json::accept(first)) << first;
    const Json json = Json::parse(first);
    EXPECT_EQ(json["radioInformation"]["modelName"], "RM310");
    EXPECT_EQ(json["radioInformation"]["programmingTime"], "2013-08-03 07:07:07");
    ASSERT_EQ(json["zones"].size(), 1u);
    const Json& zone = json["zones"][0];
    EXPECT_EQ(zone["name"], "Zone 1");
    ASSERT_EQ(zone["channels"].size(), 1u);
    const Json& channel = zone["channels"][0];
    EXPECT_EQ(channel["name"], "Channel 1");
    EXPECT_EQ(channel["rxFrequency"], "400.000000");
    // A tone or scan list that is not set comes out as null.
    EXPECT_TRUE(channel["rxTone"].is_null());
    EXPECT_EQ(channel["channelMode"], 3);
    EXPECT_EQ(channel["txContact"], 1);
    EXPECT_TRUE(channel["scanList"].is_null());
    EXPECT_EQ(json["fixedCodeTable"].size(), 64u);
    EXPECT_EQ(json["fixedCodeTable"][0], "775F57");
}

TEST_F(DumpCommandTest, ADamagedImageStillDumps) {
    std::string out, err;
    ASSERT_EQ(Cli({"new", File("damaged.dat")}, out, err), kExitOk) << err;
    {
        // Channel 1: a frequency that is no BCD, colour codes and references out of range, and
        // a name of one lone UTF-16 surrogate.
        std::string record(ChannelLayout::kSize, '\xC9');
        // Fields that are not patched below keep the 0xC9 fill.
        record.replace(0, 4, "\x9A\xBC\xDE\xF0");
        record.replace(0x1D, 4, std::string("\x00\xD8\x41\x00", 4));
        std::fstream file(File("damaged.dat"), std::ios::in | std::ios::out | std::ios::binary);
        // The file offset adds the header size to the record's image address, because the image
        // follows the header in the file.
        file.seekp(static_cast<std::streamoff>(CPcSoftwareDoc::kHeaderSize +
                                               ChannelLayout::Address(1, 1)));
        file.write(record.data(), static_cast<std::streamsize>(record.size()));
    }
    // The inner block has closed the stream, so the bytes are on disk before the dump reads the
    // file.
    const std::string dump = Dump(File("damaged.dat"));
    ASSERT_TRUE(Json::accept(dump)) << dump;
    const Json channel = Json::parse(dump)["zones"][0]["channels"][0];
    // An unreadable frequency dumps as "0" instead of stopping the dump.
    EXPECT_EQ(channel["rxFrequency"], "0");
    EXPECT_TRUE(channel["txContact"].is_null());
    EXPECT_EQ(channel["rxColorCode"], 1);
}

TEST_F(DumpCommandTest, AFileThatCannotBeDumpedIsAnError) {
    std::string out, err;
    EXPECT_EQ(Cli({"dump", File("missing.dat")}, out, err), kExitFailure);
    EXPECT_NE(err.find("no such file"), std::string::npos) << err;
    EXPECT_TRUE(out.empty());
    // A dump without a file name is a usage error, not a failure.
    EXPECT_EQ(Cli({"dump"}, out, err), kExitUsage);
}

}  // namespace
}  // namespace vorn::cli
