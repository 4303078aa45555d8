/*
 * Drives SearchRadioPort with a ScriptedPort that logs every open and write, so each test can
 * compare the order of opens and handshakes. The search tries the first port, then ports 1 to 16,
 * giving each port that opens three handshakes. It stops when the radio answers, when cancel is
 * asked for, or after seventeen passes. It also reports opened ports and keeps a problem the user
 * could fix.
 */
#include <gtest/gtest.h>

#include <string_view>

#include "link/PortSearch.h"
#include "tests/link/ScriptedPort.h"

namespace vorn {
namespace {

using test::ScriptedPort;
using Outcome = PortSearchResult::Outcome;

constexpr std::string_view kHandshake = "PROGRAM";

// The request holds the handshake bytes, the first port, 57600 and the timing {500, 0, 3}.
PortSearchRequest Request(int firstPort) {
    return {{reinterpret_cast<const std::uint8_t*>(kHandshake.data()), kHandshake.size()},
            firstPort,
            57600,
            {500, 0, 3}};
}

// The radio answers the handshake on one port only.
ScriptedPort RadioOn(int radioPort, std::set<int> openable) {
    ScriptedPort port;
    port.openable = std::move(openable);
    // The reply is one byte on radioPort and nothing on every other port.
    port.respond = [radioPort](int on, const std::vector<std::uint8_t>&) {
        return on == radioPort ? std::vector<std::uint8_t>{0x06} : std::vector<std::uint8_t>{};
    };
    return port;
}

// The opens and the handshakes in order, "open n" and "h" for each handshake.
std::vector<std::string> Steps(const ScriptedPort& port) {
    std::vector<std::string> steps;
    for (const auto& entry : port.log) {
        // Opens are kept as logged and each handshake write becomes "h"; every other log entry is
        // left out.
        if (entry.starts_with("open")) steps.push_back(entry);
        if (entry == "write PROGRAM") steps.push_back("h");
    }
    return steps;
}

TEST(PortSearchTest, TriesTheFirstPortThenOneToSixteenUntilTheRadioAnswers) {
    ScriptedPort port = RadioOn(5, {1, 2, 3, 4, 5});
    std::vector<int> announced;

    const auto result =
        SearchRadioPort(port, Request(1), {[&](int opened) { announced.push_back(opened); }, {}});

    EXPECT_EQ(result.outcome, Outcome::Answered);
    EXPECT_EQ(result.foundPort, 5);
    EXPECT_TRUE(port.IsOpen());
    // Port 1 opens twice, as the first port and again in the numbered pass, but is announced once;
    // ports 1 to 4 each take three handshakes, and port 5 answers the first.
    EXPECT_EQ(announced, (std::vector<int>{1, 2, 3, 4, 5}));
    const std::vector<std::string> expected{"open 1", "h", "h", "h", "open 1", "h", "h", "h",
                                            "open 2", "h", "h", "h", "open 3", "h", "h", "h",
                                            "open 4", "h", "h", "h", "open 5", "h"};
    EXPECT_EQ(Steps(port), expected);
}

TEST(PortSearchTest, TheFirstPortAnsweringFindsNothingNew) {
    ScriptedPort port = RadioOn(7, {7});
    const auto result = SearchRadioPort(port, Request(7));
    EXPECT_EQ(result.outcome, Outcome::Answered);
    // When the first port answers, foundPort stays -1, since there is no new port to record.
    EXPECT_EQ(result.foundPort, -1);
    EXPECT_EQ(Steps(port), (std::vector<std::string>{"open 7", "h"}));
}

TEST(PortSearchTest, APortThatDoesNotOpenIsSkipped) {
    ScriptedPort port = RadioOn(4, {4});
    std::vector<int> announced;
    const auto result =
        SearchRadioPort(port, Request(2), {[&](int opened) { announced.push_back(opened); }, {}});
    EXPECT_EQ(result.outcome, Outcome::Answered);
    EXPECT_EQ(result.foundPort, 4);
    // Ports 2, 1, 2 and 3 do not open, so they get no handshake and are not announced.
    EXPECT_EQ(announced, std::vector<int>{4});
    EXPECT_EQ(Steps(port),
              (std::vector<std::string>{"open 2", "open 1", "open 2", "open 3", "open 4", "h"}));
}

TEST(PortSearchTest, NoAnswerAnywhereClosesThePortAfterSeventeenPasses) {
    ScriptedPort port = RadioOn(0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16});
    const auto result = SearchRadioPort(port, Request(1));
    EXPECT_EQ(result.outcome, Outcome::NoAnswer);
    EXPECT_FALSE(port.IsOpen());
    const auto steps = Steps(port);
    // 17 passes of three handshakes make 51, and the port is closed after the last one.
    EXPECT_EQ(std::count(steps.begin(), steps.end(), "h"), 17 * 3);
    EXPECT_EQ(steps.back(), "h");
}

TEST(PortSearchTest, CancelIsSeenAfterAnUnansweredHandshake) {
    ScriptedPort port = RadioOn(0, {1});
    int polls = 0;
    // The cancel callback returns true from its second call on, so the search stops after the
    // first unanswered handshake.
    const auto result = SearchRadioPort(port, Request(1), {{}, [&] { return ++polls > 1; }});
    EXPECT_EQ(result.outcome, Outcome::Cancelled);
    EXPECT_EQ(Steps(port), (std::vector<std::string>{"open 1", "h"}));
}

TEST(PortSearchTest, RemembersTheFirstPortTheUserCouldMakeUsable) {
    ScriptedPort port = RadioOn(0, {});
    // Every failed open gets a problem; ports 3 and 6 lack permission, the rest are NotFound.
    port.problemFor = [](int number) {
        PortOpenProblem problem;
        problem.port = number;
        problem.device = "/dev/ttyUSB" + std::to_string(number - 1);
        problem.kind = number == 3 || number == 6 ? PortOpenProblem::Kind::NoPermission
                                                  : PortOpenProblem::Kind::NotFound;
        return problem;
    };
    const auto result = SearchRadioPort(port, Request(1));
    EXPECT_EQ(result.outcome, Outcome::NoAnswer);
    // The kept problem is port 3's, the first NoPermission, not port 1's NotFound and not port
    // 6's.
    EXPECT_EQ(result.problem.kind, PortOpenProblem::Kind::NoPermission);
    EXPECT_EQ(result.problem.port, 3);
    EXPECT_EQ(result.problem.device, "/dev/ttyUSB2");
}

}  // namespace
}  // namespace vorn
