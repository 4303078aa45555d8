/*
 * Checks how DiagnoseOpenFailure names the reason a port did not open, judging from the port
 * number, the device path and the flags it is given. Files in a temporary directory, /dev/null, a
 * forked child that drops to an unprivileged id, and a child that holds the simulator's device
 * open each produce one kind of problem.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "link/PortDiagnosis.h"
#include "tests/core/TestDocument.h"
#include "tests/link/RadioSimProcess.h"

namespace vorn {
namespace {

using Kind = PortOpenProblem::Kind;

TEST(PortDiagnosisTest, AMissingDeviceIsNotFound) {
    EXPECT_EQ(DiagnoseOpenFailure(2, "/nonexistent/ttyUSB1", true).kind, Kind::NotFound);
    // Port 0 with an empty path is also NotFound.
    EXPECT_EQ(DiagnoseOpenFailure(0, "", false).kind, Kind::NotFound);
}

// A device set in [ports] that is not there, or that is no serial port at all (every process
// holds /dev/null, so it is no more "in use" than any other file), is named as what it is.
TEST(PortDiagnosisTest, AMappedDeviceThatIsMissingOrNoSerialPortIsSaidSo) {
    // With the last flag set, the same missing path is MappedMissing instead of the NotFound seen
    // above.
    EXPECT_EQ(DiagnoseOpenFailure(2, "/nonexistent/ttyUSB1", false, true).kind,
              Kind::MappedMissing);
    EXPECT_EQ(DiagnoseOpenFailure(2, "/dev/null", false, true).kind, Kind::NotSerial);
    test::TempDir dir;
    const auto file = dir.Write("ttyFILE", "");
    // An empty regular file is also NotSerial.
    EXPECT_EQ(DiagnoseOpenFailure(2, file.string(), false, true).kind, Kind::NotSerial);
}

TEST(PortDiagnosisTest, ADeviceThisUserMayNotOpenNeedsPermission) {
    test::TempDir dir;
    const auto device = dir.Write("ttyFAKE0", "");
    // The directory is open to all while the device file is read-write for its owner only, so a
    // user other than the owner is refused; run as root, the file's group is root.
    std::filesystem::permissions(dir.Path(), std::filesystem::perms::all);
    std::filesystem::permissions(
        device, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    // Switching to another user needs root, so other runs skip the test.
    if (::geteuid() != 0) {
        GTEST_SKIP() << "needs root to look at the device as another user";
    }
    // As an unprivileged user, in a child process.
    const pid_t child = ::fork();
    if (child == 0) {
        // Exit code 3 marks a failed switch of user, 1 a wrong diagnosis; the parent accepts only
        // 0.
        if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(3);
        const auto problem = DiagnoseOpenFailure(4, device.string(), true);
        ::_exit(problem.kind == Kind::NoPermission && problem.port == 4 &&
                        problem.device == device.string() && problem.group == "root"
                    ? 0
                    : 1);
    }
    int status = 0;
    // The result comes back through the child's exit code, since assertions made in a forked child
    // never reach the parent.
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST(PortDiagnosisTest, ADeviceHeldByAProgramNamesIt) {
    test::RadioSimProcess radio({});
    ASSERT_FALSE(radio.Device().empty());
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t holder = ::fork();
    // The child opens the device, reports over the pipe whether that worked, then pauses until it
    // is killed, holding the device all that time.
    if (holder == 0) {
        const int fd = ::open(radio.Device().c_str(), O_RDWR | O_NOCTTY);
        char byte = fd >= 0 ? 1 : 0;
        if (::write(ready[1], &byte, 1) != 1) ::_exit(1);
        ::pause();
        ::_exit(0);
    }
    char byte = 0;
    // Waiting for the byte makes sure the device is held before it is diagnosed.
    ASSERT_EQ(::read(ready[0], &byte, 1), 1);
    ASSERT_EQ(byte, 1);

    // Diagnosed while the holder lives; only then is it killed and reaped.
    const auto problem = DiagnoseOpenFailure(6, radio.Device(), true);
    ::kill(holder, SIGKILL);
    ::waitpid(holder, nullptr, 0);
    ::close(ready[0]);
    ::close(ready[1]);

    EXPECT_EQ(problem.kind, Kind::InUse);
    // The holder text names the program with its process id in the form "(pid N)".
    EXPECT_NE(problem.holder.find("(pid " + std::to_string(holder) + ")"), std::string::npos)
        << problem.holder;
}

}  // namespace
}  // namespace vorn
