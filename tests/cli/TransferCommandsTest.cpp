/*
 * Runs the vorn-cli read, write and ports commands in-process against simulated radios that appear
 * as devices. The simulated radios can be made silent, slow, short, wrong or disconnecting. A
 * fixture writes a settings file whose 16 ports all point at files that do not exist; each test
 * maps the ports it needs to a simulator and checks the exit code, the messages, the saved port
 * and the bytes that reach the radio or the file. A subclass forks and runs the built program
 * under uid and gid 65534, so that permission and exclusive-use errors on the port can be seen.
 */
#include <gtest/gtest.h>

// The transfer commands exist only in a build with the serial link.
#ifdef VORN_WITH_LINK

#include <fcntl.h>
#include <grp.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <sstream>

#include "cli/CliCommand.h"
#include "cli/TransferCommands.h"
#include "link/CodeplugProtocol.h"
#include "tests/core/TestDocument.h"
#include "tests/link/RadioSimProcess.h"

namespace vorn::cli {
namespace {

using test::RadioSimProcess;

// Exit code and captured stdout and stderr of one CLI run; RunAsNobody leaves out empty.
struct CliRun {
    int code;
    std::string out;
    std::string err;
};

// vorn-cli against simulated radios; every port number leads nowhere unless a test maps it.
class TransferCommandsTest : public ::testing::Test {
protected:
    // Writes model RM310, basic=1 and com=1, followed by the test band table and a [ports]
    // section. Every comN maps to a missing file "no-port-N", so a port searched without being
    // mapped cannot reach a device.
    TransferCommandsTest() {
        std::string ports = "[ports]\n";
        for (int port = 1; port <= 16; ++port) {
            ports +=
                "com" + std::to_string(port) + "=" + File("no-port-" + std::to_string(port)) + "\n";
        }
        dir_.WriteSettings("model=RM310\nlanguage=english\nbasic=1\ncom=1",
                           std::string(test::kTestBandTable) + ports);
    }

    // Prepends --settings so that every run reads this test's own settings file and no other.
    CliRun Cli(std::vector<std::string> args) {
        args.insert(args.begin(), {"--settings", File("setting.ini")});
        std::ostringstream out, err;
        const int code = RunCli(args, "/nonexistent", out, err);
        return {code, out.str(), err.str()};
    }

    std::string File(const std::string& name) const { return (dir_.Path() / name).string(); }
    Settings Config() const { return Settings(File("setting.ini")); }
    // Rewrites a single comN entry in the settings file; the other ports keep their missing files.
    void MapPort(int port, const std::string& device) {
        Config().File().WriteText("ports", "com" + std::to_string(port), device);
    }

    static std::vector<std::uint8_t> ReadBytes(const std::string& path) {
        std::ifstream file(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }

    test::SettingsFolder dir_;
};

// With only port 4 mapped, the search must reach it. It is then remembered as "com", and the next
// write goes to the same radio.
TEST_F(TransferCommandsTest, ReadThenWriteBackFindsTheRadioAndRemembersItsPort) {
    RadioSimProcess radio({"--save-memory", File("radio.bin"), "--trace", File("radio.trace")});
    MapPort(4, radio.Device());

    auto run = Cli({"read", File("radio.dat")});
    ASSERT_EQ(run.code, kExitOk) << run.err;
    EXPECT_NE(run.out.find("RM310"), std::string::npos) << run.out;
    EXPECT_NE(run.err.find("100%"), std::string::npos) << run.err;
    EXPECT_EQ(Config().Com(), 4);
    // The file is larger than the 0x10000 bytes of radio memory; the loop below finds the memory
    // at offset 64 of the file.
    EXPECT_EQ(std::filesystem::file_size(File("radio.dat")), 262'208u);

    run = Cli({"write", File("radio.dat")});
    ASSERT_EQ(run.code, kExitOk) << run.err;
    EXPECT_NE(run.err.find("writing"), std::string::npos) << run.err;
    // A stop result of 0 is required before radio.bin is compared, since the simulator saves its
    // memory there.
    EXPECT_EQ(radio.Stop(), 0);
    const auto file = ReadBytes(File("radio.dat"));
    const auto memory = ReadBytes(File("radio.bin"));
    ASSERT_EQ(memory.size(), 0x10000u);
    // Byte for byte what was read, except the programming time the write stamped.
    for (std::size_t i = 0; i < memory.size(); ++i) {
        if (i >= 0x30 && i <= 0x36) continue;
        ASSERT_EQ(memory[i], file[64 + i]) << i;
    }
}

// An answering --port means no search message appears, and the port becomes the saved "com".
TEST_F(TransferCommandsTest, PortOptionIsTriedFirstAndSaved) {
    RadioSimProcess radio({"--trace", File("radio.trace")});
    MapPort(9, radio.Device());
    const auto run = Cli({"read", File("radio.dat"), "--port", "9"});
    ASSERT_EQ(run.code, kExitOk) << run.err;
    EXPECT_EQ(run.err.find("searching"), std::string::npos) << run.err;
    EXPECT_EQ(Config().Com(), 9);
}

// Port 2 leads to a device that never answers; the radio is on port 1, which "com" names.
TEST_F(TransferCommandsTest, ThePortSavedIsThePortThatAnswered) {
    // The silent simulator is started as well, so that port 2 opens but never replies; the search
    // must then move on.
    RadioSimProcess deaf({"--silent"});
    RadioSimProcess radio(std::vector<std::string>{});
    MapPort(1, radio.Device());
    MapPort(2, deaf.Device());
    const auto run = Cli({"read", File("radio.dat"), "--port", "2"});
    ASSERT_EQ(run.code, kExitOk) << run.err;
    // "com" already names port 1, so nothing new is saved and no "saved as" message is printed.
    EXPECT_EQ(Config().Com(), 1);
    EXPECT_EQ(run.err.find("saved as"), std::string::npos) << run.err;
}

// The simulator answers one block at a wrong address. The read fails with its own code, and the
// target file is never created rather than left half-written.
TEST_F(TransferCommandsTest, AReadMissingABlockSaysSoAndWritesNothing) {
    RadioSimProcess radio({"--wrong-address", "2000"});
    MapPort(1, radio.Device());
    const auto run = Cli({"read", File("out.dat")});
    EXPECT_EQ(run.code, kExitReadFailed) << run.err;
    EXPECT_NE(run.err.find("1 of the 1024 blocks never came"), std::string::npos) << run.err;
    EXPECT_FALSE(std::filesystem::exists(File("out.dat")));
}

// Each simulator fault or model mismatch maps to a distinct exit code and a message that points at
// the remedy. With basic=1 a different model can be overridden with --force-model; with basic=0 it
// is refused outright.
TEST_F(TransferCommandsTest, EachOutcomeHasItsOwnExitCode) {
    struct Case {
        std::vector<std::string> radio;
        const char* command;
        int basic;
        int code;
        const char* message;
    };
    for (const Case& c : std::vector<Case>{
             {{"--short-reply", "2000"}, "read", 1, kExitReadFailed, "reading failed"},
             {{"--nak-write", "2000"}, "write", 1, kExitWriteFailed, "writing failed"},
             {{"--model", "RM350"}, "write", 1, kExitModelDiffers, "--force-model"},
             {{"--model", "RM350"}, "write", 0, kExitModelRefused, "\"basic\""},
             {{"--model", "RM350"}, "read", 0, kExitModelRefused, "RM350"},
         }) {
        // The "basic" setting is rewritten before each case, because each case depends on it.
        Config().File().WriteText("setup", "basic", std::to_string(c.basic));
        // --force lets "new" overwrite new.dat, which is left over from the previous iteration.
        ASSERT_EQ(Cli({"new", File("new.dat"), "--force"}).code, kExitOk);
        RadioSimProcess radio(c.radio);
        MapPort(1, radio.Device());
        // out.dat is removed first, so the check at the end sees only what this iteration's read
        // did.
        std::filesystem::remove(File("out.dat"));
        const std::string file =
            std::string(c.command) == "read" ? File("out.dat") : File("new.dat");
        const auto run = Cli({c.command, file});
        EXPECT_EQ(run.code, c.code) << c.command << " " << c.radio[0] << "\n" << run.err;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        EXPECT_FALSE(std::filesystem::exists(File("out.dat")));  // a failed read writes nothing
    }
}

// --force-model lets a write proceed to an RM350 radio. The radio's memory afterwards starts with
// the file's model name.
TEST_F(TransferCommandsTest, ForceModelChangesTheRadioThenWrites) {
    RadioSimProcess radio({"--model", "RM350", "--save-memory", File("radio.bin")});
    MapPort(1, radio.Device());
    ASSERT_EQ(Cli({"new", File("new.dat")}).code, kExitOk);

    const auto run = Cli({"write", File("new.dat"), "--force-model"});

    ASSERT_EQ(run.code, kExitOk) << run.err;
    EXPECT_NE(run.err.find("RM350 to RM310"), std::string::npos) << run.err;
    EXPECT_EQ(radio.Stop(), 0);
    const auto memory = ReadBytes(File("radio.bin"));
    ASSERT_EQ(memory.size(), 0x10000u);
    EXPECT_EQ(std::string(memory.begin(), memory.begin() + 5), "RM310");
}

// A file cut short never reaches the radio: the write stops before the port is even searched.
TEST_F(TransferCommandsTest, AShortFileIsNeverWrittenToTheRadio) {
    RadioSimProcess radio({"--trace", File("radio.trace")});
    MapPort(1, radio.Device());
    ASSERT_EQ(Cli({"new", File("new.dat")}).code, kExitOk);
    const auto whole = ReadBytes(File("new.dat"));
    // Only the first 1000 bytes of a valid file are kept.
    std::ofstream(File("cut.dat"), std::ios::binary)
        .write(reinterpret_cast<const char*>(whole.data()), 1000);

    const auto run = Cli({"write", File("cut.dat")});

    EXPECT_EQ(run.code, kExitNotCodeplug);
    EXPECT_NE(run.err.find("too short"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("nothing was written to the radio"), std::string::npos) << run.err;
    // The simulator is stopped before its trace is read; the empty trace shows that not one
    // exchange took place.
    EXPECT_EQ(radio.Stop(), 0);
    std::ifstream trace(File("radio.trace"));
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(trace), {}), "");
}

// The radio takes the new model name but its answer never comes: nobody knows whether it took it,
// so the message says so instead of claiming that nothing changed.
TEST_F(TransferCommandsTest, AModelWriteCutOffAfterTheNewNameSaysTheModelMayHaveChanged) {
    // Answered: PROGRAM and identify, then MODEL-W, identify, query, version and begin; the new
    // name is taken in silence.
    RadioSimProcess radio(
        {"--model", "RM350", "--silent-after", "7", "--trace", File("radio.trace")});
    // The skip below covers timing where the silence starts before the model write. Only a trace
    // that contains SET-MODEL exercises the uncertain outcome.
    MapPort(1, radio.Device());
    ASSERT_EQ(Cli({"new", File("new.dat")}).code, kExitOk);

    const auto run = Cli({"write", File("new.dat"), "--force-model"});
    radio.Stop();
    std::ifstream traceFile(File("radio.trace"));
    const std::string trace(std::istreambuf_iterator<char>(traceFile), {});
    if (trace.find("SET-MODEL") == std::string::npos) {
        // A machine so loaded that a reply came late makes the search repeat a handshake, and
        // the radio falls silent before the new name: not the case this test is about.
        GTEST_SKIP() << "the radio fell silent before the new model name\n" << trace;
    }

    EXPECT_EQ(run.code, kExitModelUnknown) << run.err;
    EXPECT_NE(run.err.find("may now carry the model RM310; read it to check"), std::string::npos)
        << run.err;
    // The message must not claim that nothing was written, because the model may already have
    // changed.
    EXPECT_EQ(run.err.find("nothing was written"), std::string::npos) << run.err;
}

// No simulator is started; port 1 still points at its missing file, and the error names that path.
TEST_F(TransferCommandsTest, AMappedDeviceThatDoesNotExistIsNamedAsSuch) {
    const auto run = Cli({"read", File("out.dat")});  // port 1 is mapped to a missing file
    EXPECT_EQ(run.code, kExitPortUnusable) << run.err;
    EXPECT_NE(run.err.find(File("no-port-1")), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("no such device"), std::string::npos) << run.err;
}

// A radio that answered and then stopped must get a message different from "no radio answered".
TEST_F(TransferCommandsTest, ALineThatDropsAfterTheHandshakeIsNotASilentRadio) {
    // It answers the handshake and the identification, then the line goes.
    RadioSimProcess radio({"--hang-up-after", "2"});
    MapPort(1, radio.Device());
    const auto run = Cli({"read", File("out.dat")});
    EXPECT_EQ(run.code, kExitNoRadio);
    EXPECT_NE(run.err.find("port 1 answered, then stopped answering"), std::string::npos)
        << run.err;
    EXPECT_EQ(run.err.find("no radio answered"), std::string::npos) << run.err;
}

// A silent radio on port 1 and missing devices on the other ports mean the whole 1 to 16 range was
// searched, and the message reports that range.
TEST_F(TransferCommandsTest, NoRadioIsExplained) {
    RadioSimProcess silent({"--silent"});
    MapPort(1, silent.Device());
    const auto run = Cli({"read", File("out.dat")});
    EXPECT_EQ(run.code, kExitNoRadio);
    EXPECT_NE(run.err.find("no radio answered on ports 1 to 16."), std::string::npos) << run.err;
    EXPECT_FALSE(std::filesystem::exists(File("out.dat")));
}

// The model name is printed as the radio reports it, even when it is not a known model.
TEST_F(TransferCommandsTest, ASuccessfulReadNamesTheRadiosModelPlainly) {
    RadioSimProcess radio({"--model", "ABCDEFGH"});
    MapPort(1, radio.Device());
    const auto run = Cli({"read", File("out.dat")});
    ASSERT_EQ(run.code, kExitOk) << run.err;
    EXPECT_NE(run.out.find("read the codeplug of the radio (model ABCDEFGH, MCU"),
              std::string::npos)
        << run.out;
}

// Missing, extra or invalid arguments (--port with no value or 0, --force-model on a read) give
// the usage code. A missing input file is instead a general failure.
TEST_F(TransferCommandsTest, BadArgumentsAreUsageErrors) {
    for (const auto& args :
         std::vector<std::vector<std::string>>{{"read"},
                                               {"read", "a.dat", "--port"},
                                               {"read", "a.dat", "--port", "0"},
                                               {"read", "a.dat", "--force-model"},
                                               {"write", "a.dat", "b.dat"},
                                               {"ports", "x"}}) {
        EXPECT_EQ(Cli(args).code, kExitUsage) << args[0] << " " << args.size();
    }
    EXPECT_EQ(Cli({"write", File("missing.dat")}).code, kExitFailure);
}

// With no simulator, "ports" still lists the configured "com" and the device it maps to.
TEST_F(TransferCommandsTest, PortsListsWhatIsConfigured) {
    const auto run = Cli({"ports"});
    EXPECT_EQ(run.code, kExitOk) << run.err;
    EXPECT_NE(run.out.find("\"com\" = 1 (" + File("no-port-1") + ")"), std::string::npos)
        << run.out;
}

// vorn-cli run as an unprivileged user, the way a user without access to the port runs it.
class UnprivilegedCliTest : public TransferCommandsTest {
protected:
    // Needs root to drop to uid and gid 65534. The temporary folder is opened to everyone so that
    // user can read the settings and write files there. A forked child then drops privileges and
    // checks that it can execute the program; if it cannot, the test is skipped rather than
    // failed.
    void SetUp() override {
        if (::geteuid() != 0) GTEST_SKIP() << "needs root to run the tool as another user";
        std::filesystem::permissions(dir_.Path(), std::filesystem::perms::all);
        // A build inside a folder only root may enter cannot be run by anyone else.
        const std::string program = std::string(VORN_BIN_DIR) + "/vorn-cli";
        // The privileges are dropped in a child process, so the test process itself stays root.
        const pid_t child = ::fork();
        if (child == 0) {
            if (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0) {
                ::_exit(1);
            }
            ::_exit(::access(program.c_str(), X_OK) == 0 ? 0 : 2);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            GTEST_SKIP() << "the unprivileged user cannot run " << program;
        }
    }

    // argv is built before the fork and points into `all`, which lives until execv. stderr goes to
    // a file, because the child's output cannot be captured by a stream. Child exit codes 120 to
    // 122 mark setup steps that failed before or instead of exec. A run that did not exit normally
    // gives -1.
    CliRun RunAsNobody(const std::vector<std::string>& args) {
        const std::string program = std::string(VORN_BIN_DIR) + "/vorn-cli";
        std::vector<std::string> all{program, "--settings", File("setting.ini")};
        all.insert(all.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (auto& arg : all) argv.push_back(arg.data());
        argv.push_back(nullptr);
        const std::string errPath = File("stderr.txt");
        const pid_t child = ::fork();
        if (child == 0) {
            const int err = ::open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
            if (err < 0 || ::dup2(err, STDERR_FILENO) < 0) ::_exit(120);
            if (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0) {
                ::_exit(121);
            }
            ::execv(program.c_str(), argv.data());
            ::_exit(122);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        std::ifstream err(errPath);
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, "",
                std::string(std::istreambuf_iterator<char>(err), std::istreambuf_iterator<char>())};
    }
};

// Mode 0600 leaves the unprivileged user no access to the device. The error must name the device
// and, depending on the device's group, suggest joining that group or asking an administrator.
TEST_F(UnprivilegedCliTest, APortWithoutPermissionIsNamedWithTheFix) {
    RadioSimProcess radio({});
    MapPort(1, radio.Device());
    ::chmod(radio.Device().c_str(), 0600);

    const auto run = RunAsNobody({"read", File("out.dat")});

    EXPECT_EQ(run.code, kExitPortUnusable) << run.err;
    EXPECT_NE(run.err.find(radio.Device()), std::string::npos) << run.err;
    // Joining the device's group is the fix, unless that group is root.
    struct stat device {};
    ASSERT_EQ(::stat(radio.Device().c_str(), &device), 0);
    const ::group* owner = ::getgrgid(device.st_gid);
    const std::string group = owner != nullptr ? owner->gr_name : "";
    if (group == "root") {
        EXPECT_NE(run.err.find("administrator"), std::string::npos) << run.err;
        EXPECT_EQ(run.err.find("usermod"), std::string::npos) << run.err;
    } else {
        EXPECT_NE(run.err.find("usermod -aG " + group), std::string::npos) << run.err;
    }
}

// TIOCEXCL puts the terminal in exclusive mode, so further opens by an unprivileged process fail
// while `held` stays open. The port is released only after the run.
TEST_F(UnprivilegedCliTest, APortHeldExclusivelyIsNamedAsInUse) {
    RadioSimProcess radio({});
    MapPort(1, radio.Device());
    ::chmod(radio.Device().c_str(), 0666);
    const int held = ::open(radio.Device().c_str(), O_RDWR | O_NOCTTY);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::ioctl(held, TIOCEXCL), 0);

    const auto run = RunAsNobody({"read", File("out.dat")});
    ::close(held);

    EXPECT_EQ(run.code, kExitPortUnusable) << run.err;
    EXPECT_NE(run.err.find(radio.Device()), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("in use"), std::string::npos) << run.err;
}

// A settings file this user may not read is named as such, not taken for an empty band table.
TEST_F(UnprivilegedCliTest, ASettingsFileThatMayNotBeReadIsNamed) {
    ::chmod(File("setting.ini").c_str(), 0600);
    const auto run = RunAsNobody({"new", File("x.dat")});
    EXPECT_EQ(run.code, kExitNoSettings) << run.err;
    EXPECT_NE(run.err.find("may not be read"), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find("band table"), std::string::npos) << run.err;
}

}  // namespace
}  // namespace vorn::cli

#endif  // VORN_WITH_LINK
