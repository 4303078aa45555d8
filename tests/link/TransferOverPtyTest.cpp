/*
 * Runs TransferSession reads and writes against the radio simulator on a pseudo-terminal and
 * checks both sides: the session's outcome, the document's image and state, and the radio's trace
 * and saved memory. StartRadio gives the radio a patterned memory, maps it to a port and has it
 * save its memory and trace into the test folder. FillImage makes the document's bytes differ from
 * the radio's, so any copied byte can be traced to its source. Addresses are checked against the
 * protocol's own read and write lists. The parameterised suites cover the model checks and a range
 * of radio faults.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>

#include "link/CodeplugProtocol.h"
#include "link/TransferSession.h"
#include "tests/link/LinkFixture.h"

namespace vorn {
namespace {

namespace status = transfer_status;
namespace protocol = codeplug_protocol;
using test::RadioSimProcess;

class TransferOverPtyTest : public test::LinkFixture {
protected:
    // A radio with a patterned memory on the port; trace and memory land in the test folder.
    std::unique_ptr<RadioSimProcess> StartRadio(std::vector<std::string> options = {},
                                                const std::string& model = "RM310", int port = 1) {
        // Keeps the radio's starting memory so later checks can compare the document or the saved
        // memory with it byte by byte.
        radioMemory_ = PatternMemory(1, model);
        options.insert(options.end(),
                       {"--memory", WriteFile("radio-in.bin", radioMemory_), "--save-memory",
                        PathOf("radio-out.bin"), "--trace", PathOf("radio.trace")});
        auto radio = std::make_unique<RadioSimProcess>(options);
        // An empty device means the simulator did not start or did not print its path.
        EXPECT_FALSE(radio->Device().empty());
        MapPort(port, radio->Device());
        return radio;
    }

    Outcome Transfer(int direction, LinkTiming timing = Quick()) {
        TransferSession session(*document_, direction, Ports(), timing);
        session.Start();
        // Each call runs a new session over the current port settings and waits for it to end.
        return RunToEnd(session);
    }

    std::vector<std::string> Trace() const { return TraceLines(PathOf("radio.trace")); }

    // The radio's memory after it has been stopped.
    std::vector<std::uint8_t> RadioMemoryAfter(RadioSimProcess& radio) {
        // Stopping first makes the radio write radio-out.bin, and an exit code of 0 shows it ended
        // normally.
        EXPECT_EQ(radio.Stop(), 0);
        return ReadFile(PathOf("radio-out.bin"));
    }

    // Fills the document's image so every byte is told apart from the radio's.
    void FillImage(unsigned variant) {
        auto& image = document_->Image();
        // Starts at byte 8, so the first eight bytes stay as they were. With variant 3, byte 0x100
        // becomes (0x100 * 13 + 2 + 171) & 0xFF = 173; each step of variant adds another 57 to
        // every byte.
        for (std::size_t i = 8; i < image.size(); ++i) {
            image[i] = static_cast<std::uint8_t>((i * 13 + (i >> 7) + variant * 57) & 0xFF);
        }
    }

    bool ImageMatchesRadio(std::size_t begin, std::size_t end) const {
        return std::equal(radioMemory_.begin() + static_cast<std::ptrdiff_t>(begin),
                          radioMemory_.begin() + static_cast<std::ptrdiff_t>(end),
                          document_->Image().begin() + static_cast<std::ptrdiff_t>(begin));
    }

    std::vector<std::uint8_t> radioMemory_;
};

TEST_F(TransferOverPtyTest, ReadTakesEveryByteUpToFFFFAndNothingAbove) {
    auto radio = StartRadio();
    FillImage(3);
    const CodeplugImage before = document_->Image();

    const Outcome outcome = Transfer(kDirectionRead);

    EXPECT_EQ(outcome.status, status::kReadFinished);
    EXPECT_EQ(outcome.highestProgress, 100);
    EXPECT_TRUE(outcome.progressNeverFell);
    // The read covers exactly 0x0000–0xFFFF. Bytes from 0x10000 up must keep the values FillImage
    // gave them.
    EXPECT_TRUE(ImageMatchesRadio(0, 0x10000));
    EXPECT_TRUE(
        std::equal(before.begin() + 0x10000, before.end(), document_->Image().begin() + 0x10000));
    const auto trace = Trace();
    // The requested addresses must match the protocol's read list in order.
    EXPECT_EQ(Addresses(trace, "READ"), protocol::ReadBlockAddresses());
    ASSERT_FALSE(trace.empty());
    EXPECT_EQ(Kinds(trace).back(), "END");
    EXPECT_EQ(app_.McuVersion(), "V01.23");
    EXPECT_EQ(app_.DataVersion(), "D01.05");
    EXPECT_EQ(app_.Cid(), "20130803070707abcdef");
}

// The image read belongs to no file: Save must ask for a name, and closing must offer to save it.
TEST_F(TransferOverPtyTest, AReadLeavesTheDocumentUntitledAndModified) {
    auto radio = StartRadio();
    const auto file = std::filesystem::path(PathOf("mine.dat"));
    // Saving first gives the document a path and a clean state, so the read's effect on both can
    // be seen.
    ASSERT_TRUE(document_->Save(file));
    ASSERT_FALSE(document_->IsModified());

    ASSERT_EQ(Transfer(kDirectionRead).status, status::kReadFinished);

    EXPECT_TRUE(document_->PathName().empty());
    EXPECT_EQ(document_->Title(), "default");
    EXPECT_TRUE(document_->IsModified());
    ASSERT_TRUE(document_->Save(PathOf("radio.dat")));
    EXPECT_FALSE(document_->IsModified());
}

TEST_F(TransferOverPtyTest, WriteSendsTheWrittenRangeWithTheTimeStamped) {
    auto radio = StartRadio();
    FillImage(5);
    const std::time_t started = std::time(nullptr);

    const Outcome outcome = Transfer(kDirectionWrite);

    const std::time_t ended = std::time(nullptr);
    EXPECT_EQ(outcome.status, status::kWriteFinished);
    EXPECT_EQ(outcome.highestProgress, 100);
    EXPECT_TRUE(outcome.progressNeverFell);
    const std::string stamp = document_->ProgrammingTime();
    // The stamp is taken between the two clock readings, so it must match one of them even if the
    // clock ticked during the write.
    EXPECT_TRUE(stamp == ProgrammingTimeDigits(started) || stamp == ProgrammingTimeDigits(ended))
        << stamp;

    const auto memory = RadioMemoryAfter(*radio);
    ASSERT_EQ(memory.size(), 0x10000u);
    const auto& image = document_->Image();
    for (std::size_t address = 0; address < 0x10000; ++address) {
        // Whether a byte is written is decided per 64-byte block: address & ~0x3F is the block
        // start. For example, 0x1234 belongs to the block at 0x1200.
        const bool written = protocol::IsWrittenAddress(address & ~0x3Fu);
        const std::uint8_t expected = written ? image[address] : radioMemory_[address];
        // Stops at the first wrong byte, so a bad write gives one failure instead of thousands.
        if (memory[address] != expected) {
            ADD_FAILURE() << "radio byte " << std::hex << address << (written ? " not" : "")
                          << " written";
            break;
        }
    }
    const auto trace = Trace();
    EXPECT_EQ(Addresses(trace, "WRITE"), protocol::WriteBlockAddresses());
    EXPECT_EQ(Count(trace, "WRITE"), 523);
}

TEST_F(TransferOverPtyTest, TheCalibrationBlockIsReadButNeverWritten) {
    std::vector<std::uint8_t> testFile(16384, 0xFF);
    // Only 0x100–0x27F of the calibration file differ from 0xFF. The read must copy that range
    // into the image at the same offsets.
    for (std::size_t i = 0x100; i < 0x280; ++i) testFile[i] = static_cast<std::uint8_t>(i * 3);
    auto radio = StartRadio({"--calibration", WriteFile("radio.test", testFile),
                             "--save-calibration", PathOf("radio-out.test")});

    ASSERT_EQ(Transfer(kDirectionRead).status, status::kReadFinished);
    EXPECT_TRUE(std::equal(testFile.begin() + 0x100, testFile.begin() + 0x280,
                           document_->Image().begin() + 0x100));
    // Zeroing the range in the image before the write shows that the write does not send it: the
    // radio's calibration file must come back unchanged.
    std::fill(document_->Image().begin() + 0x100, document_->Image().begin() + 0x280, 0x00);
    ASSERT_EQ(Transfer(kDirectionWrite).status, status::kWriteFinished);

    EXPECT_EQ(radio->Stop(), 0);
    EXPECT_EQ(ReadFile(PathOf("radio-out.test")), testFile);
}

TEST_F(TransferOverPtyTest, SearchFindsTheRadioOnPortFiveAndRemembersIt) {
    // Port 1 ("com") and port 3 hold radios that never answer; ports 2 and 4 do not exist.
    RadioSimProcess deaf1({"--silent", "--trace", PathOf("port1.trace")});
    RadioSimProcess deaf3({"--silent", "--trace", PathOf("port3.trace")});
    MapPort(1, deaf1.Device());
    MapPort(3, deaf3.Device());
    auto radio = StartRadio({}, "RM310", 5);
    // Sets "com" to 1, so the search tries port 1 first and then goes through the ports in order
    // until port 5 answers.
    SetSetup("com", 1);

    const Outcome outcome = Transfer(kDirectionRead, {250, 5, 3});

    EXPECT_EQ(outcome.status, status::kReadFinished);
    // Finding the radio stores its port as the new "com".
    EXPECT_EQ(Config().Com(), 5);
    // Port 1 is tried as "com" and again as port 1: three handshakes each.
    EXPECT_EQ(Count(TraceLines(PathOf("port1.trace")), "PROGRAM"), 6);
    EXPECT_EQ(Count(TraceLines(PathOf("port3.trace")), "PROGRAM"), 3);
    // The radio on port 5 answers its first handshake.
    EXPECT_EQ(Count(Trace(), "PROGRAM"), 1);
    // Only ports that opened are announced, in rising order, ending with the radio's.
    EXPECT_TRUE(std::is_sorted(outcome.searchedPorts.begin(), outcome.searchedPorts.end()));
    for (const int port : outcome.searchedPorts) EXPECT_TRUE(port == 1 || port == 3 || port == 5);
}

struct ModelCase {
    int direction;
    int basic;
    const char* radioModel;
    int expectedStatus;
};

class ModelCheckOverPtyTest : public TransferOverPtyTest,
                              public ::testing::WithParamInterface<ModelCase> {};

TEST_P(ModelCheckOverPtyTest, DecidesByDirectionAndBasic) {
    const ModelCase c = GetParam();
    // basic is set before the radio starts. The case table gives the status that each mix of
    // direction, basic and radio model must end with.
    SetSetup("basic", c.basic);
    auto radio = StartRadio({}, c.radioModel);
    const CodeplugImage before = document_->Image();

    const Outcome outcome = Transfer(c.direction);

    EXPECT_EQ(outcome.status, c.expectedStatus);
    const auto trace = Trace();
    const bool moved =
        c.expectedStatus == status::kReadFinished || c.expectedStatus == status::kWriteFinished;
    // Block reads or writes appear in the trace only when the case is expected to finish.
    EXPECT_EQ(Count(trace, "READ") + Count(trace, "WRITE") > 0, moved);
    if (c.expectedStatus == status::kReadFinished) {
        EXPECT_EQ(document_->ModelName(), c.radioModel);  // the radio's data, model name included
    } else {
        // Anything other than a finished read leaves the document's own model name.
        EXPECT_EQ(document_->ModelName(), "RM310");
    }
    if (!moved) {
        // Nothing but the programming time that Start stamps has changed.
        for (std::size_t i = 0; i < before.size(); ++i) {
            // The skipped range, 0x30 to 0x36 inclusive, is seven bytes.
            if (i >= 0x30 && i <= 0x36) continue;
            if (before[i] != document_->Image()[i]) {
                ADD_FAILURE() << "image byte " << i << " changed";
                break;
            }
        }
    }
}

// A read with basic 1 takes another model's data, with basic 0 refuses it, and a same-model read
// finishes. A write to another model asks to overwrite with basic 1 and is refused with basic 0. A
// same-model write with basic 2 finishes.
INSTANTIATE_TEST_SUITE_P(
    BothDirections, ModelCheckOverPtyTest,
    ::testing::Values(ModelCase{kDirectionRead, 1, "RM350", status::kReadFinished},
                      ModelCase{kDirectionRead, 0, "RM350", status::kModelRefused},
                      ModelCase{kDirectionRead, 0, "RM310", status::kReadFinished},
                      ModelCase{kDirectionWrite, 1, "RM350", status::kModelMayOverwrite},
                      ModelCase{kDirectionWrite, 0, "RM350", status::kModelRefused},
                      ModelCase{kDirectionWrite, 2, "RM310", status::kWriteFinished}));

TEST_F(TransferOverPtyTest, ModelWriteThenACompleteNewWrite) {
    auto radio = StartRadio({}, "RM350");
    FillImage(7);
    TransferSession session(*document_, kDirectionWrite, Ports(), Quick());
    session.Start();
    // Against another model, the first run stops to ask whether to overwrite. WriteModel then sets
    // the radio's model, and a second Start on the same session does the full write.
    ASSERT_EQ(RunToEnd(session).status, status::kModelMayOverwrite);

    EXPECT_EQ(session.WriteModel().result, ModelWriteOutcome::Result::Written);
    session.Start();
    EXPECT_EQ(RunToEnd(session).status, status::kWriteFinished);

    const auto trace = Trace();
    const auto kinds = Kinds(trace);
    const std::vector<std::string> modelWrite{"MODEL-W", "IDENTIFY",    "QUERY",
                                              "VERSION", "MODEL-BEGIN", "SET-MODEL"};
    const auto found =
        std::search(kinds.begin(), kinds.end(), modelWrite.begin(), modelWrite.end());
    ASSERT_NE(found, kinds.end());
    // Five entries after MODEL-W comes the SET-MODEL line, which must carry the document's model
    // name.
    EXPECT_NE(trace[static_cast<std::size_t>(found - kinds.begin()) + 5].find("SET-MODEL RM310 "),
              std::string::npos);
    EXPECT_EQ(Count(trace, "WRITE"), 523);
    const auto memory = RadioMemoryAfter(*radio);
    ASSERT_EQ(memory.size(), 0x10000u);
    // The radio's first eight bytes now match the document's, which FillImage left untouched.
    EXPECT_TRUE(std::equal(memory.begin(), memory.begin() + 8, document_->Image().begin()));
}

TEST_F(TransferOverPtyTest, CancelStopsAReadAndKeepsTheBlocksThatArrivedApart) {
    auto radio = StartRadio({"--slow", "2"});
    FillImage(9);
    ASSERT_TRUE(document_->Save(PathOf("mine.dat")));
    const CodeplugImage before = document_->Image();
    TransferSession session(*document_, kDirectionRead, Ports(), Quick());
    session.Start();
    // Waits until progress reaches at least 10 or the session has ended by itself.
    while (!(session.Status() == status::kInProgress && session.Progress() >= 10) &&
           !status::IsFinal(session.Status())) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    const auto cancelled = std::chrono::steady_clock::now();
    session.Cancel();
    // Cancel must return within a second, so it cannot wait out a whole slow exchange.
    EXPECT_LT(std::chrono::steady_clock::now() - cancelled, std::chrono::seconds(1));

    EXPECT_EQ(session.Status(), status::kInProgress);  // cancel leaves the status alone
    const auto reads = Addresses(Trace(), "READ");
    ASSERT_GT(reads.size(), 0u);
    // Fewer than the 0x10000 / 64 = 1024 blocks were asked for, and no END was sent.
    ASSERT_LT(reads.size(), 1024u);
    EXPECT_EQ(Count(Trace(), "END"), 0);
    EXPECT_TRUE(document_->Image() == before);
    EXPECT_EQ(document_->PathName(), std::filesystem::path(PathOf("mine.dat")));
    EXPECT_FALSE(document_->IsModified());
    ASSERT_NE(session.ReadImage(), nullptr);
    // Blocks are read in rising order from 0, so the first reads.size() * 64 bytes of the kept
    // image must equal the radio's; for example, 100 reads make 6400 bytes.
    const std::size_t arrived = reads.size() * 64;
    EXPECT_TRUE(std::equal(radioMemory_.begin(), radioMemory_.begin() + arrived,
                           session.ReadImage()->begin()));
}

TEST_F(TransferOverPtyTest, CancelStopsAWrite) {
    auto radio = StartRadio({"--slow", "2"});
    TransferSession session(*document_, kDirectionWrite, Ports(), Quick());
    session.Start();
    while (!(session.Status() == status::kInProgress && session.Progress() >= 10) &&
           !status::IsFinal(session.Status())) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    session.Cancel();
    EXPECT_EQ(session.Status(), status::kInProgress);
    const auto writes = Count(Trace(), "WRITE");
    EXPECT_GT(writes, 0);
    // The count lies between none and all 523 writes, so the cancel cut the write part-way.
    EXPECT_LT(writes, 523);
}

TEST_F(TransferOverPtyTest, AMissingAckEndsTheWriteAtThatBlock) {
    auto radio = StartRadio({"--nak-write", "4000"});
    FillImage(11);

    EXPECT_EQ(Transfer(kDirectionWrite).status, status::kWriteFailed);

    const auto writes = Addresses(Trace(), "WRITE");
    ASSERT_FALSE(writes.empty());
    // The block at 0x4000 was the last one sent: nothing followed the missing ack.
    EXPECT_EQ(writes.back(), 0x4000u);
    const auto memory = RadioMemoryAfter(*radio);
    ASSERT_EQ(memory.size(), 0x10000u);
    // The radio keeps what was written before the refused block, and nothing from it on.
    EXPECT_TRUE(std::equal(memory.begin() + 0x3FC0, memory.begin() + 0x4000,
                           document_->Image().begin() + 0x3FC0));
    // 0x3FC0 is 0x4000 - 64, the last block the radio accepted.
    EXPECT_TRUE(std::equal(memory.begin() + 0x4000, memory.end(), radioMemory_.begin() + 0x4000));
}

TEST_F(TransferOverPtyTest, AShortReplyEndsTheReadAndLeavesTheDocumentAsItWas) {
    auto radio = StartRadio({"--short-reply", "8000"});
    FillImage(13);
    ASSERT_TRUE(document_->Save(PathOf("mine.dat")));
    const CodeplugImage before = document_->Image();
    TransferSession session(*document_, kDirectionRead, Ports(), Quick());
    session.Start();

    EXPECT_EQ(RunToEnd(session).status, status::kReadFailed);

    // The read asked for no block after the one at 0x8000 that came back short.
    EXPECT_EQ(Addresses(Trace(), "READ").back(), 0x8000u);
    EXPECT_TRUE(document_->Image() == before);
    EXPECT_EQ(document_->PathName(), std::filesystem::path(PathOf("mine.dat")));
    // The failed read keeps the document's path, title and clean state from the save above.
    EXPECT_EQ(document_->Title(), "mine.dat");
    EXPECT_FALSE(document_->IsModified());
    // The blocks that arrived are kept apart from the document.
    EXPECT_TRUE(std::equal(radioMemory_.begin() + 0x40, radioMemory_.begin() + 0x8000,
                           session.ReadImage()->begin() + 0x40));
}

// A block answered for another address is asked for again, up to twice more.
TEST_F(TransferOverPtyTest, ABlockThatComesWhenAskedAgainIsTaken) {
    auto radio = StartRadio({"--wrong-address", "1000", "--wrong-address-times", "2"});
    FillImage(15);

    EXPECT_EQ(Transfer(kDirectionRead).status, status::kReadFinished);

    const auto reads = Addresses(Trace(), "READ");
    // The first two replies carry the wrong address, so 0x1000 is asked for three times and the
    // third answer is taken.
    EXPECT_EQ(std::count(reads.begin(), reads.end(), 0x1000u), 3);
    EXPECT_TRUE(ImageMatchesRadio(0x40, 0x10000));
}

// A block that never comes does not stop the read, but the read then fails, keeping what arrived
// apart from the document and saying how many blocks are missing.
TEST_F(TransferOverPtyTest, ABlockThatNeverComesFailsTheRead) {
    auto radio = StartRadio({"--wrong-address", "1000"});
    FillImage(15);
    const CodeplugImage before = document_->Image();
    TransferSession session(*document_, kDirectionRead, Ports(), Quick());
    session.Start();

    EXPECT_EQ(RunToEnd(session).status, status::kReadFailed);

    // Three wrong answers for 0x1000 leave exactly that one block missing.
    EXPECT_EQ(session.MissingBlocks(), 1);
    const auto trace = Trace();
    const auto reads = Addresses(trace, "READ");
    EXPECT_EQ(std::count(reads.begin(), reads.end(), 0x1000u), 3);
    EXPECT_EQ(reads.back(), 0xFFC0u);  // the remaining blocks were still read
    EXPECT_EQ(Kinds(trace).back(), "END");
    EXPECT_TRUE(document_->Image() == before);
    const auto& read = *session.ReadImage();
    EXPECT_TRUE(std::equal(radioMemory_.begin() + 0x40, radioMemory_.begin() + 0x1000,
                           read.begin() + 0x40));
    // The missing block, 0x1000–0x103F, keeps in the read image what the document held before.
    EXPECT_TRUE(
        std::equal(before.begin() + 0x1000, before.begin() + 0x1040, read.begin() + 0x1000));
    EXPECT_TRUE(
        std::equal(radioMemory_.begin() + 0x1040, radioMemory_.end(), read.begin() + 0x1040));
}

TEST_F(TransferOverPtyTest, ASilentRadioIsALinkFailure) {
    RadioSimProcess silent({"--silent", "--trace", PathOf("silent.trace")});
    MapPort(1, silent.Device());

    const Outcome outcome = Transfer(kDirectionRead, Impatient());

    EXPECT_EQ(outcome.status, status::kLinkFailure);
    // All six handshakes reach this one radio: port 1 is tried as "com" and again during the scan,
    // three times each.
    EXPECT_EQ(Count(TraceLines(PathOf("silent.trace")), "PROGRAM"), 6);
    // A failed search leaves "com" at 1.
    EXPECT_EQ(Config().Com(), 1);
}

// A radio that drops the line or talks nonsense ends every transfer with a failure, never a hang,
// and a read keeps in each block either what the radio sent or what the block held before.
struct FaultCase {
    const char* option;
    const char* value;
    int direction;
};

class RadioFaultTest : public TransferOverPtyTest,
                       public ::testing::WithParamInterface<FaultCase> {};

TEST_P(RadioFaultTest, EndsWithAFailure) {
    const FaultCase c = GetParam();
    auto radio = StartRadio({c.option, c.value});
    FillImage(17);
    const CodeplugImage before = document_->Image();

    const Outcome outcome = Transfer(c.direction, Impatient());

    ASSERT_FALSE(outcome.timedOut);
    EXPECT_TRUE(outcome.status == status::kLinkFailure || outcome.status == status::kReadFailed ||
                outcome.status == status::kWriteFailed)
        << outcome.status;
    // A failed read leaves the document as it was; a write changes only the programming time
    // that Start stamps into block 0.
    const auto& image = document_->Image();
    // In both directions the bytes from 0x40 on stay as they were; only a read is also held to
    // block 0.
    EXPECT_TRUE(std::equal(image.begin() + 0x40, image.end(), before.begin() + 0x40));
    if (c.direction == kDirectionRead) {
        EXPECT_TRUE(image == before);
    }
}

// Each fault appears at a small and a large count, in one or both directions. The slow radio must
// end in a failure under the impatient timing.
INSTANTIATE_TEST_SUITE_P(HangUpsAndGarbage, RadioFaultTest,
                         ::testing::Values(FaultCase{"--hang-up-after", "1", kDirectionRead},
                                           FaultCase{"--hang-up-after", "3", kDirectionWrite},
                                           FaultCase{"--hang-up-after", "300", kDirectionRead},
                                           FaultCase{"--hang-up-after", "300", kDirectionWrite},
                                           FaultCase{"--garbage-after", "0", kDirectionRead},
                                           FaultCase{"--garbage-after", "2", kDirectionWrite},
                                           FaultCase{"--garbage-after", "5", kDirectionRead},
                                           FaultCase{"--garbage-after", "200", kDirectionRead},
                                           FaultCase{"--garbage-after", "200", kDirectionWrite},
                                           FaultCase{"--slow", "150", kDirectionRead}));

}  // namespace
}  // namespace vorn
