/*
 * Runs CMSComm against a simulated radio process that a test maps to a port number through the
 * [ports] section. The tests cover opening by number, reading and writing on a closed port, and a
 * read timeout on a silent line. They also cover a line whose far end has hung up, and a read that
 * asks for fewer bytes than the reply holds. Processor use is measured with the thread's CPU time
 * to show that waits sleep and do not spin.
 */
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <chrono>
#include <thread>

#include "link/MSComm.h"
#include "tests/link/LinkFixture.h"

namespace vorn {
namespace {

using Clock = std::chrono::steady_clock;

// Adds user and system CPU time of the calling thread only, so work done by the simulator process
// is not counted.
double ThreadCpuSeconds() {
    rusage usage{};
    ::getrusage(RUSAGE_THREAD, &usage);
    return usage.ru_utime.tv_sec + usage.ru_utime.tv_usec / 1e6 + usage.ru_stime.tv_sec +
           usage.ru_stime.tv_usec / 1e6;
}

class MSCommTest : public test::LinkFixture {};

TEST_F(MSCommTest, OpensByNumberThroughThePortsSection) {
    test::RadioSimProcess radio({});
    MapPort(3, radio.Device());
    CMSComm port(Config());
    EXPECT_FALSE(port.IsOpen());
    // Before Open, Read gives -1 and Write gives 0 bytes written.
    EXPECT_EQ(port.Read(nullptr, 1, 10), -1);
    EXPECT_EQ(port.Write(reinterpret_cast<const std::uint8_t*>("x"), 1), 0);

    ASSERT_TRUE(port.Open(3, 57600));
    EXPECT_TRUE(port.IsOpen());
    EXPECT_EQ(port.Device(), radio.Device());
    const std::string handshake = "PROGRAM";
    EXPECT_EQ(port.Write(reinterpret_cast<const std::uint8_t*>(handshake.data()), 7), 7);
    std::uint8_t reply[4] = {};
    EXPECT_EQ(port.Read(reply, 1, 500), 1);
    EXPECT_EQ(reply[0], 0x06);
    port.Close();
    EXPECT_FALSE(port.IsOpen());

    // Port 4 is set in [ports] to a device that does not exist.
    EXPECT_FALSE(port.Open(4, 57600));
    // Port 4 keeps the fixture's mapping to a path that does not exist, so the problem is
    // MappedMissing and not NotFound.
    EXPECT_EQ(port.LastOpenProblem().kind, PortOpenProblem::Kind::MappedMissing);
    // Port 0 lies outside 1 to 16 and does not open.
    EXPECT_FALSE(port.Open(0, 57600));
}

TEST_F(MSCommTest, ASilentLineWaitsOutTheTimeoutWithoutBurningTheProcessor) {
    test::RadioSimProcess radio({"--silent"});
    MapPort(1, radio.Device());
    CMSComm port(Config());
    ASSERT_TRUE(port.Open(1, 57600));
    port.Write(reinterpret_cast<const std::uint8_t*>("PROGRAM"), 7);

    const double cpuBefore = ThreadCpuSeconds();
    const auto started = Clock::now();
    std::uint8_t reply[16];
    // The silent simulator never answers, so Read returns 0 only after the full 300 ms.
    EXPECT_EQ(port.Read(reply, 16, 300), 0);
    const auto waited = Clock::now() - started;

    EXPECT_GE(waited, std::chrono::milliseconds(300));
    EXPECT_LT(waited, std::chrono::milliseconds(1000));
    // A loop that polled without sleeping for 300 ms would use far more than 0.05 s of CPU.
    EXPECT_LT(ThreadCpuSeconds() - cpuBefore, 0.05);
}

TEST_F(MSCommTest, AHungUpLineFailsWithoutBurningTheProcessor) {
    test::RadioSimProcess radio({"--hang-up-after", "2"});
    MapPort(1, radio.Device());
    CMSComm port(Config());
    ASSERT_TRUE(port.Open(1, 57600));
    port.Write(reinterpret_cast<const std::uint8_t*>("PROGRAM"), 7);
    std::uint8_t reply[16];
    ASSERT_EQ(port.Read(reply, 1, 500), 1);
    const std::uint8_t identify = 0x02;
    port.Write(&identify, 1);
    while (!radio.Ended()) std::this_thread::sleep_for(std::chrono::milliseconds(5));

    const double cpuBefore = ThreadCpuSeconds();
    port.Write(&identify, 1);
    // Either a short read or an error passes; what counts is that the failure comes without heavy
    // CPU use.
    EXPECT_LT(port.Read(reply, 16, 500), 16);
    EXPECT_LT(ThreadCpuSeconds() - cpuBefore, 0.1);
}

TEST_F(MSCommTest, ReadKeepsTheFirstBytesAndDropsTheRest) {
    test::RadioSimProcess radio({});
    MapPort(1, radio.Device());
    CMSComm port(Config());
    ASSERT_TRUE(port.Open(1, 57600));
    port.Write(reinterpret_cast<const std::uint8_t*>("PROGRAM"), 7);
    std::uint8_t ack = 0;
    ASSERT_EQ(port.Read(&ack, 1, 500), 1);
    const std::uint8_t identify = 0x02;
    port.Write(&identify, 1);
    std::uint8_t model[5] = {};
    // Only 5 bytes of the identify reply are asked for.
    EXPECT_EQ(port.Read(model, 5, 500), 5);
    EXPECT_EQ(std::string(model, model + 5), "RM310");
    // The other 11 bytes of the reply are gone: nothing more arrives.
    std::uint8_t more = 0;
    // A 50 ms read confirms that no bytes of the earlier reply are still queued.
    EXPECT_EQ(port.Read(&more, 1, 50), 0);
}

}  // namespace
}  // namespace vorn
