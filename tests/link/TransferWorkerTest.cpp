/*
 * Drives RunTransfer and RunModelWrite against a ScriptedPort whose respond hook passes each
 * written frame to Answer. Answer acts as a radio: it plays back the model name and versions and
 * returns one 64-byte block per read request. Fixture fields change single replies, so each test
 * can break the exchange at one step. The port's log of opens and writes lets a test check the
 * order of frames.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "link/CodeplugProtocol.h"
#include "link/ModelWrite.h"
#include "link/PortProblemMessage.h"
#include "link/TransferWorker.h"
#include "tests/core/TestDocument.h"
#include "tests/link/ScriptedPort.h"

namespace vorn {
namespace {

namespace status = transfer_status;
using test::ScriptedPort;

// The worker against a radio played by the test, on port 1 of a settings file of its own.
class TransferWorkerTest : public ::testing::Test {
protected:
    TransferWorkerTest() {
        // The settings name port 1, and openable lets only port 1 open.
        dir_.Write("setting.ini", "[setup]\ncom=1\nbasic=1\n");
        port_.openable = {1};
        port_.respond = [this](int, const std::vector<std::uint8_t>& frame) {
            return Answer(frame);
        };
        image_.fill(0xFF);
        // The image holds the model name at its start and 0xFF everywhere else; identify replies
        // echo its first 8 bytes.
        std::copy_n("RM310", 5, image_.begin());
        job_.image = &image_;
    }

    // Picks a reply by the frame's whole text or by its first byte. Frames it does not know get an
    // empty reply, as from a silent radio.
    std::vector<std::uint8_t> Answer(const std::vector<std::uint8_t>& frame) {
        const std::string text(frame.begin(), frame.end());
        if (text == "PROGRAM") return {0x06};
        switch (frame[0]) {
            case 0x02: {
                std::vector<std::uint8_t> reply(image_.begin(), image_.begin() + 8);
                // Padding to identifySize keeps the identify reply at 16 bytes; setting it to 15
                // makes the reply short.
                reply.resize(identifySize, 0xFF);
                return reply;
            }
            case 0x05:
                return std::vector<std::uint8_t>(15, '0');
            case 0x56:
                // Twelve text bytes carry the versions V02.00 and D03.00. The ten bytes 1 to 10
                // that follow come back as the cid 0102030405060708090a.
                return std::vector<std::uint8_t>{'V', '0', '2', '.', '0', '0', 'D', '0',
                                                 '3', '.', '0', '0', 1,   2,   3,   4,
                                                 5,   6,   7,   8,   9,   10};
            case 0x10:
            case 0x15:
                // 0x10 and 0x15 frames are echoed back unless enterReply gives another byte.
                return {enterReply.value_or(frame[0])};
            case 0x45:
                return {endReply};
            case 'R': {
                // A read of block hi, lo is answered with 'W', the same address and 0x40. It is
                // padded to 68 bytes with the high address byte and ends with a 0. So the 64 data
                // bytes of block 0x8000 are all 0x80, and those of 0xFFC0 are all 0xFF.
                std::vector<std::uint8_t> reply{'W', frame[1], frame[2], 0x40};
                reply.resize(68, frame[1]);
                reply.push_back(0);
                return reply;
            }
            case 'W':
                return {0x06};
            default:
                return {};
        }
    }

    // Each run reads its settings from the fixture's own setting.ini.
    void Run(int direction) {
        job_.direction = direction;
        RunTransfer(job_, port_, Settings(dir_.Path() / "setting.ini"), {500, 0, 3});
    }

    test::TempDir dir_;
    ScriptedPort port_;
    CodeplugImage image_;
    TransferJob job_;
    // These are the settings tests change before Run: the length of the identify reply, the byte
    // that answers 0x10 and 0x15 frames (an echo when it is empty), and the answer to the closing
    // 0x45 frame.
    int identifySize = 16;
    std::optional<std::uint8_t> enterReply;
    std::uint8_t endReply = 0x06;
};

TEST_F(TransferWorkerTest, AReadAsksForEveryBlockAndEnds) {
    Run(kDirectionRead);
    EXPECT_EQ(job_.status, status::kReadFinished);
    EXPECT_EQ(job_.progress, 100);
    EXPECT_EQ(image_[0xFFC0], 0xFF);
    EXPECT_EQ(image_[0x8004], 0x80);
    EXPECT_TRUE(job_.identityReady);
    EXPECT_EQ(job_.identity.mcuVersion, "V02.00");
    EXPECT_EQ(job_.identity.dataVersion, "D03.00");
    EXPECT_EQ(job_.identity.cid, "0102030405060708090a");
    EXPECT_EQ(job_.radioModel, "RM310");
    // "write 52000040" is the first read request: 'R', address 0000 and length 0x40.
    const std::vector<std::string> opening{"open 1",   "write PROGRAM", "write 02",      "write 05",
                                           "write 56", "write 10",      "write 52000040"};
    EXPECT_TRUE(std::equal(opening.begin(), opening.end(), port_.log.begin()));
    // Every read ends with a 0x45 frame.
    EXPECT_EQ(port_.log.back(), "write 45");
}

TEST_F(TransferWorkerTest, EnterAnsweredWithAnAckIsALinkFailure) {
    // 0x06 (the ack of the test's name) as the answer to an enter frame makes a link failure, and
    // the port is closed after it.
    enterReply = 0x06;
    Run(kDirectionWrite);
    EXPECT_EQ(job_.status, status::kLinkFailure);
    EXPECT_FALSE(port_.IsOpen());
}

TEST_F(TransferWorkerTest, AShortIdentifyIsALinkFailure) {
    // An identify reply one byte short of 16 fails the link after the handshake. So answeredPort
    // still records port 1, but no identity is marked ready.
    identifySize = 15;
    Run(kDirectionRead);
    EXPECT_EQ(job_.status, status::kLinkFailure);
    EXPECT_FALSE(port_.IsOpen());
    EXPECT_FALSE(job_.identityReady);
    // The radio had answered the handshake: the line dropped, it was not a silent port.
    EXPECT_EQ(job_.answeredPort, 1);
}

TEST_F(TransferWorkerTest, NoAnswerAtAllLeavesNoAnsweredPort) {
    // With no reply to any frame, not even the handshake, answeredPort stays 0.
    port_.respond = [](int, const std::vector<std::uint8_t>&) {
        return std::vector<std::uint8_t>{};
    };
    Run(kDirectionRead);
    EXPECT_EQ(job_.status, status::kLinkFailure);
    EXPECT_EQ(job_.answeredPort, 0);
}

// The line goes right after the new model name: whether the radio took it is unknown, which is
// not the same as a radio that answered it with a refusal.
TEST_F(TransferWorkerTest, AModelWriteWithoutAnAnswerToTheNewNameHasAnUnknownOutcome) {
    const Settings settings(dir_.Path() / "setting.ini");
    std::optional<std::uint8_t> setModelReply;
    // MODEL-W and frames starting with 0x06 get a 6. Frames starting with 'S' get setModelReply or
    // nothing, and the rest go to Answer. Three runs on one port follow: no reply gives unknown,
    // 0x15 gives refused and 0x06 gives written.
    port_.respond = [&](int, const std::vector<std::uint8_t>& frame) {
        if (std::string(frame.begin(), frame.end()) == "MODEL-W")
            return std::vector<std::uint8_t>{6};
        if (frame[0] == 'S') {
            return setModelReply ? std::vector<std::uint8_t>{*setModelReply}
                                 : std::vector<std::uint8_t>{};
        }
        return frame[0] == 0x06 ? std::vector<std::uint8_t>{6} : Answer(frame);
    };
    EXPECT_EQ(RunModelWrite(port_, settings, image_, {500, 0, 3}).result,
              ModelWriteOutcome::Result::OutcomeUnknown);
    setModelReply = 0x15;
    EXPECT_EQ(RunModelWrite(port_, settings, image_, {500, 0, 3}).result,
              ModelWriteOutcome::Result::SetModelRefused);
    setModelReply = 0x06;
    EXPECT_EQ(RunModelWrite(port_, settings, image_, {500, 0, 3}).result,
              ModelWriteOutcome::Result::Written);
}

TEST_F(TransferWorkerTest, AnUnconfirmedEndFailsTheRead) {
    // A 0x15 to the end frame fails the read, even though progress reached 100.
    endReply = 0x15;
    Run(kDirectionRead);
    EXPECT_EQ(job_.status, status::kReadFailed);
    EXPECT_EQ(job_.progress, 100);
}

TEST_F(TransferWorkerTest, AnUnusablePortIsNamedInTheLinkFailure) {
    port_.openable = {};
    // problemFor names port n /dev/ttyUSB(n-1), with no permission and group dialout, so port 1
    // becomes /dev/ttyUSB0.
    port_.problemFor = [](int number) {
        PortOpenProblem problem;
        problem.port = number;
        problem.device = "/dev/ttyUSB" + std::to_string(number - 1);
        problem.kind = PortOpenProblem::Kind::NoPermission;
        problem.group = "dialout";
        return problem;
    };
    Run(kDirectionRead);
    EXPECT_EQ(job_.status, status::kLinkFailure);
    EXPECT_EQ(job_.openProblem.device, "/dev/ttyUSB0");

    // LinkFailureMessage needs an AppState started on settings that have the English language file
    // beside them. The message must name both the device and the group.
    test::TempDir languageDir;
    languageDir.Write("setting.ini", "[setup]\nlanguage=english\n");
    std::filesystem::copy_file(std::filesystem::path(VORN_DATA_DIR) / "english.lang",
                               languageDir.Path() / "english.lang");
    AppState app;
    app.Start(languageDir.Path() / "setting.ini", "C");
    const std::string message = LinkFailureMessage(app, job_.openProblem);
    EXPECT_NE(message.find("/dev/ttyUSB0"), std::string::npos) << message;
    EXPECT_NE(message.find("dialout"), std::string::npos) << message;
}

TEST_F(TransferWorkerTest, CancelEndsTheWorkerWithoutAStatus) {
    // Cancel is set before the run, so the worker ends without reporting and the status stays
    // kNotStarted.
    job_.cancel = 1;
    Run(kDirectionWrite);
    EXPECT_EQ(job_.status, status::kNotStarted);
}

}  // namespace
}  // namespace vorn
