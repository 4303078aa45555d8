// vorn-radiosim: a radio on a pseudo-terminal that answers the codeplug protocol.

#include <sys/prctl.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>

#include "tools/radiosim/CodeplugSession.h"
#include "tools/radiosim/FrameRouter.h"
#include "tools/radiosim/SimLine.h"
#include "tools/radiosim/SimOptions.h"
#include "tools/radiosim/SimRadio.h"

namespace {

using namespace vorn::radiosim;

// Set only by the signal handler. The loop in Run checks it before each Receive, so a signal ends
// the run after the current wait returns.
volatile std::sig_atomic_t stopRequested = 0;
void RequestStop(int) {
    stopRequested = 1;
}

// With wire time on, timers should wake as close to their deadline as the system allows.
void AskForPreciseTimers() {
    ::prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL);
}

// A frame still unfinished after this long is taken as noise.
constexpr auto kFrameGap = std::chrono::milliseconds(100);

// Two lowercase digits per byte: {0x0A, 0xFF} gives "0aff".
std::string Hex(const std::vector<std::uint8_t>& bytes) {
    static const char digits[] = "0123456789abcdef";
    std::string text;
    for (const std::uint8_t byte : bytes) {
        text += digits[byte >> 4];
        text += digits[byte & 0x0F];
    }
    return text;
}

// One line per frame: the reply kind, its argument when present, then the frame bytes in hex.
// Flushing each line keeps the file current if the process is killed.
void Trace(std::ofstream& trace, const RoutedFrame& frame) {
    if (!trace.is_open()) return;
    trace << frame.reply.kind;
    if (!frame.reply.argument.empty()) trace << ' ' << frame.reply.argument;
    trace << ' ' << Hex(frame.bytes) << '\n';
    trace.flush();
}

// Random length from 0 to 2*expected+2 bytes. For a 40-byte reply that is 0 to 82 bytes, and an
// empty result is not sent.
std::vector<std::uint8_t> Garbage(std::mt19937& random, std::size_t expected) {
    std::uniform_int_distribution<std::size_t> length(0, 2 * expected + 2);
    std::uniform_int_distribution<int> byte(0, 255);
    std::vector<std::uint8_t> bytes(length(random));
    for (auto& b : bytes) b = static_cast<std::uint8_t>(byte(random));
    return bytes;
}

// Both saves are attempted even when the first fails.
bool SaveFiles(const SimOptions& options, const SimRadio& radio) {
    std::string error;
    bool ok = true;
    if (!options.saveMemoryFile.empty() && !radio.SaveMemory(options.saveMemoryFile, error))
        ok = false;
    if (!options.saveCalibrationFile.empty() &&
        !radio.SaveCalibration(options.saveCalibrationFile, error)) {
        ok = false;
    }
    if (!ok) std::cerr << "vorn-radiosim: " << error << "\n";
    return ok;
}

// Exit codes: 2 when a file to load or the trace cannot be opened, 1 when the line cannot be
// opened or a save fails, 0 otherwise.
int Run(const SimOptions& options) {
    SimRadio radio;
    std::string error;
    if ((!options.memoryFile.empty() && !radio.LoadMemory(options.memoryFile, error)) ||
        (!options.calibrationFile.empty() &&
         !radio.LoadCalibration(options.calibrationFile, error))) {
        std::cerr << "vorn-radiosim: " << error << "\n";
        return 2;
    }
    // Applied after LoadMemory, so --model overrides the name a loaded memory holds.
    if (!options.model.empty()) radio.SetModel(options.model);
    std::ofstream trace;
    if (!options.traceFile.empty()) {
        trace.open(options.traceFile, std::ios::trunc);
        if (!trace) {
            std::cerr << "vorn-radiosim: cannot write " << options.traceFile << "\n";
            return 2;
        }
    }

    // A modifiable copy handed to OpenPty. Its value afterwards is what gets printed and linked.
    std::string device = options.device;
    auto line = device.empty() ? SimLine::OpenPty(device, error)
                               : SimLine::OpenDevice(device, options.baud, error);
    if (!line) {
        std::cerr << "vorn-radiosim: " << error << "\n";
        return 1;
    }
    if (options.wireTime) {
        line->SetWireTime(options.baud);
        AskForPreciseTimers();
    }
    if (!options.link.empty()) {
        std::error_code linkError;
        // Any old entry at the link path is removed first so create_symlink can succeed. A failure
        // only warns.
        std::filesystem::remove(options.link, linkError);
        std::filesystem::create_symlink(device, options.link, linkError);
        if (linkError) std::cerr << "vorn-radiosim: cannot link " << options.link << "\n";
    }

    FrameRouter router;
    router.Add(std::make_unique<CodeplugSession>(radio, options.codeplug));

    // The handlers only set the flag. SIGPIPE is ignored so that writing to a peer that has gone
    // away returns an error instead of ending the process.
    struct sigaction action {};
    action.sa_handler = RequestStop;
    sigemptyset(&action.sa_mask);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaction(signal, &action, nullptr);
    std::signal(SIGPIPE, SIG_IGN);

    // std::endl flushes, so a program reading standard output gets the device path at once.
    std::cout << device << std::endl;
    std::cerr << "vorn-radiosim: radio " << radio.ModelText() << " on " << device
              << (options.wireTime ? " (wire time)" : "") << "\n";

    // Seeded from --garbage-start, so the same value gives the same garbage sequence on every run.
    std::mt19937 random(options.garbageStart);
    long answered = 0;
    std::vector<std::uint8_t> bytes;
    auto arrival = SimLine::Clock::now();
    auto lastByte = arrival;
    bool hungUp = false;
    while (!stopRequested && !hungUp) {
        // While a frame is half received, the 20 ms wait lets the 100 ms gap check below run soon.
        // A false Receive ends the loop.
        if (!line->Receive(bytes, arrival, router.HasPartial() ? 20 : 250)) break;
        if (bytes.empty()) {
            if (router.HasPartial() && SimLine::Clock::now() - lastByte > kFrameGap) {
                for (const auto& frame : router.DropPartial()) Trace(trace, frame);
            }
            continue;
        }
        lastByte = SimLine::Clock::now();
        for (const RoutedFrame& frame : router.Feed(bytes)) {
            Trace(trace, frame);
            // Frames the router calls GARBAGE are traced but neither counted nor answered.
            if (frame.reply.kind == "GARBAGE") continue;
            ++answered;
            std::vector<std::uint8_t> reply = frame.reply.bytes;
            // Counting starts at 1. With --silent-after 3, frames 1 to 3 are answered and the 4th
            // onward get nothing.
            if (options.silent || (options.silentAfter && answered > *options.silentAfter)) {
                reply.clear();
            }
            // Checked after silence, so garbage replaces even a cleared reply: Garbage(random, 0)
            // gives 0 to 2 bytes.
            if (options.garbageAfter && answered > *options.garbageAfter) {
                reply = Garbage(random, reply.size());
            }
            if (!reply.empty()) {
                // The delay counts from the frame's arrival time, not from now.
                line->Send(reply, arrival + std::chrono::milliseconds(options.slowMs));
            }
            // Uses >=, so with --hang-up-after 2 the second frame's reply is still sent before the
            // line drops.
            if (options.hangUpAfter && answered >= *options.hangUpAfter) {
                std::cerr << "vorn-radiosim: hanging up after " << answered << " frames\n";
                line->HangUp();
                hungUp = true;
                break;
            }
        }
    }
    if (!options.link.empty()) {
        std::error_code ignored;
        std::filesystem::remove(options.link, ignored);
    }
    return SaveFiles(options, radio) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    // --help and --version are looked for anywhere in the arguments before parsing, so "--baud x
    // --help" still prints the usage.
    const std::vector<std::string> args(argv + 1, argv + argc);
    for (const auto& arg : args) {
        if (arg == "--help" || arg == "-h") {
            std::cout << SimUsage();
            return 0;
        }
        if (arg == "--version") {
            std::cout << "vorn-radiosim " << VORN_VERSION << "\n";
            return 0;
        }
    }
    SimOptions options;
    std::string error;
    if (!ParseSimOptions(args, options, error)) {
        std::cerr << "vorn-radiosim: " << error << "\n" << SimUsage();
        return 2;
    }
    return Run(options);
}
