/*
 * Checks how port numbers turn into device names and back. Each test reads a setting.ini that has
 * com=1 and maps port 2 to /dev/ttyACM0.
 */
#include <gtest/gtest.h>

#include "link/PortNames.h"
#include "tests/core/TestDocument.h"

namespace vorn {
namespace {

class PortNamesTest : public ::testing::Test {
protected:
    PortNamesTest() { dir_.Write("setting.ini", "[setup]\ncom=1\n[ports]\ncom2=/dev/ttyACM0\n"); }
    // A new Settings is built from the file on each call, so later rewrites of setting.ini are
    // read.
    Settings Config() const { return Settings(dir_.Path() / "setting.ini"); }
    test::TempDir dir_;
};

TEST_F(PortNamesTest, UsualNamesStartAtTheFirstDevice) {
#ifdef _WIN32
    EXPECT_EQ(DefaultPortDevice(1), "COM1");
#else
    // Outside Windows, port n becomes /dev/ttyUSB with n - 1, so 1 gives ttyUSB0 and 16 gives
    // ttyUSB15.
    EXPECT_EQ(DefaultPortDevice(1), "/dev/ttyUSB0");
    EXPECT_EQ(DefaultPortDevice(16), "/dev/ttyUSB15");
#endif
    // Zero and negative numbers give an empty name.
    EXPECT_EQ(DefaultPortDevice(0), "");
    EXPECT_EQ(DefaultPortDevice(-4), "");
}

TEST_F(PortNamesTest, ThePortsSectionWins) {
    EXPECT_EQ(PortDevice(Config(), 2), "/dev/ttyACM0");
    // A number missing from [ports] falls back to its usual device.
    EXPECT_EQ(PortDevice(Config(), 3), DefaultPortDevice(3));
    EXPECT_EQ(PortDevice(Config(), 0), "");
}

TEST_F(PortNamesTest, AChosenDeviceGetsAFittingNumber) {
    // The devices present are ttyUSB0, ttyACM0, ttyACM1 and the usual device of port 4.
    const std::vector<std::string> present{DefaultPortDevice(1), "/dev/ttyACM0", "/dev/ttyACM1",
                                           DefaultPortDevice(4)};
    // Already recorded under a number.
    EXPECT_EQ(PortNumberForDevice(Config(), "/dev/ttyACM0", present), 2);
    // The number whose usual device it is.
    EXPECT_EQ(PortNumberForDevice(Config(), DefaultPortDevice(4), present), 4);
    // Else the first free number that does not hide a present port: 1 is ttyUSB0's, 2 is taken.
    EXPECT_EQ(PortNumberForDevice(Config(), "/dev/ttyACM1", present), 3);
}

TEST_F(PortNamesTest, NoNumberLeftGivesZero) {
    std::string ports = "[ports]\n";
    for (int port = 1; port <= 16; ++port) {
        ports += "com" + std::to_string(port) + "=/dev/x" + std::to_string(port) + "\n";
    }
    // The file is replaced, so here all 16 numbers are recorded and com is gone.
    dir_.Write("setting.ini", ports);
    // A device not yet recorded finds no free number and gets 0, while a recorded device still
    // gets its own number.
    EXPECT_EQ(PortNumberForDevice(Config(), "/dev/ttyACM7", {}), 0);
    EXPECT_EQ(PortNumberForDevice(Config(), "/dev/x9", {}), 9);
}

TEST_F(PortNamesTest, SavingAChoiceRecordsTheDeviceAndTheFirstPort) {
    // Saving sets com to 5 and records the device, and port 2's earlier mapping stays.
    ASSERT_TRUE(SavePortChoice(Config(), 5, "/dev/ttyACM3"));
    EXPECT_EQ(Config().Com(), 5);
    EXPECT_EQ(PortDevice(Config(), 5), "/dev/ttyACM3");
    EXPECT_EQ(PortDevice(Config(), 2), "/dev/ttyACM0");
}

}  // namespace
}  // namespace vorn
