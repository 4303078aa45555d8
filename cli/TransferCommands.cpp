/*
 * Implements the read, write and ports commands over the serial link; a build without the link
 * gets stubs that only report its absence. RunRead and RunWrite parse their arguments and hand
 * over to RunTransfer. RunTransfer loads or creates the document, starts a TransferSession and
 * polls it every 20 ms while drawing progress on the error stream. A SIGINT handler, installed
 * only for the length of the transfer, turns Ctrl+C into a flag the polling loop checks before
 * cancelling the session. When a write meets a radio of another model, --force-model writes the
 * model name and restarts the whole transfer.
 */
#include "cli/TransferCommands.h"

#ifdef VORN_WITH_LINK

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

#include <algorithm>
#include <atomic>
#include <charconv>
#include <chrono>
#include <csignal>
#include <iostream>
#include <ostream>
#include <thread>

#include "cli/CliMessages.h"
#include "cli/DocumentCommands.h"
#include "cli/TransferProgress.h"
#include "core/PcSoftwareDoc.h"
#include "link/MSComm.h"
#include "link/PortNames.h"
#include "link/PortProblemMessage.h"
#include "link/QtCoreScope.h"
#include "link/SerialPortList.h"
#include "link/TransferSession.h"

namespace vorn::cli {
namespace {

namespace status = transfer_status;

// Set by the signal handler and read by the polling loop; the atomic lets the two share it.
std::atomic<bool> interrupted{false};
void OnInterrupt(int) {
    interrupted = true;
}

// Ctrl+C during a transfer cancels it cleanly instead of killing the program mid-frame.
class InterruptScope {
public:
    // The flag is cleared before the handler goes in, so an interrupt left from an earlier
    // transfer cannot cancel this one; the destructor restores whatever handler was there before.
    InterruptScope() {
        interrupted = false;
        previous_ = std::signal(SIGINT, OnInterrupt);
    }
    ~InterruptScope() { std::signal(SIGINT, previous_); }

private:
    void (*previous_)(int);
};

struct TransferArgs {
    std::string file;
    int port = 0;  // 0: the "com" setting
    bool forceModel = false;
};

bool ParsePort(const std::string& text, int& port) {
    const auto* end = text.data() + text.size();
    const auto [last, error] = std::from_chars(text.data(), end, port);
    // The whole text must be a number from 1 to 255; "0", "COM3" or "3 " are refused.
    return error == std::errc() && last == end && port >= 1 && port <= 255;
}

// Returns 0 when the arguments are good, else the exit code (the reason is printed).
int ParseTransferArgs(CliContext& context, const std::vector<std::string>& args,
                      const char* command, bool allowForce, TransferArgs& parsed) {
    const auto usage = [&] {
        context.err << "usage: vorn-cli " << command << (allowForce ? " IN.dat" : " OUT.dat")
                    << " [--port N]" << (allowForce ? " [--force-model]" : "") << "\n";
        return kExitUsage;
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--port") {
            if (i + 1 >= args.size() || !ParsePort(args[i + 1], parsed.port)) {
                context.err << "vorn-cli " << command
                            << ": --port needs a port number (1 or more)\n";
                return kExitUsage;
            }
            ++i;
        } else if (allowForce && args[i] == "--force-model") {
            parsed.forceModel = true;
        } else if (parsed.file.empty() && !args[i].starts_with("--")) {
            parsed.file = args[i];
        } else {
            context.err << "vorn-cli " << command << ": unexpected argument \"" << args[i]
                        << "\"\n";
            return usage();
        }
    }
    // Zero means success, so callers can use the result directly as an if-condition that returns
    // the exit code.
    return parsed.file.empty() ? usage() : 0;
}

bool ErrIsTerminal(const CliContext& context) {
#ifdef _WIN32
    // The flag given to TransferProgress is true only when the context writes to the real standard
    // error and that stream is a terminal.
    return &context.err == &std::cerr && ::_isatty(2) != 0;
#else
    return &context.err == &std::cerr && ::isatty(STDERR_FILENO) == 1;
#endif
}

// Polls the worker every 20 ms until it reports an end; false when the user interrupted.
bool WaitForEnd(CliContext& context, TransferSession& session, TransferProgress& progress) {
    const std::string label = session.Direction() == kDirectionRead ? "reading" : "writing";
    const Settings& settings = context.app.Config();
    for (;;) {
        // The flag is checked before each poll, so an interrupt is noticed within one 20 ms sleep.
        if (interrupted) return false;
        session.Poll();
        const int now = session.Status();
        // While the session is searching, Progress holds the port being tried rather than a
        // percentage.
        if (now == status::kSearching) {
            const int port = session.Progress();
            progress.Searching(port, PortDevice(settings, port));
        } else if (now == status::kInProgress) {
            progress.Percent(label, session.Progress());
        }
        if (status::IsFinal(now)) {
            // A successful end draws the final percentage before the line is closed; a failed one
            // leaves the last value shown.
            if (now == status::kReadFinished || now == status::kWriteFinished) {
                progress.Percent(label, session.Progress());
            }
            progress.EndLine();
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

int ReportNoRadio(CliContext& context, const PortOpenProblem& problem, int firstPort) {
    // A problem that PortProblemMessage can put into words means the port was unusable; an empty
    // message means no radio answered.
    const std::string message = PortProblemMessage(context.app, problem);
    if (!message.empty()) {
        context.err << "vorn-cli: " << message << "\n";
        return kExitPortUnusable;
    }
    context.err << "vorn-cli: no radio answered on ";
    // A first port outside 1 to kHighestSearchedPort is named on its own, because the range named
    // after it does not contain it.
    if (firstPort < 1 || firstPort > kHighestSearchedPort) {
        context.err << "port " << firstPort << " (" << PortDevice(context.app.Config(), firstPort)
                    << ") or on ";
    }
    context.err << "ports 1 to " << kHighestSearchedPort
                << ". Check the programming cable, that the radio is switched on, and the port "
                   "(vorn-cli ports lists them; --port N chooses one).\n";
    return kExitNoRadio;
}

std::string ModelOrNone(const std::string& model) {
    return model.empty() ? "(no model name)" : model;
}

int RunTransfer(CliContext& context, int direction, const TransferArgs& args) {
    // The Qt core scope lives until the command returns, covering every pass of the loop below.
    QtCoreScope qt;
    CliMessages messages(context.err);
    CPcSoftwareDoc document(context.app, messages);
    // A read starts from a new document that the radio's data fills; a write needs the file loaded
    // first.
    if (direction == kDirectionRead) {
        document.OnNewDocument();
    } else if (!LoadForCommand(context, document, args.file)) {
        return kExitFailure;
    }
    const Settings& settings = context.app.Config();
    // Used only in messages: the --port value when given, else the "com" setting. SetFirstPort
    // gets the raw value, where 0 stands for the setting.
    const int firstPort = args.port > 0 ? args.port : settings.Com();
    // Remembered so that a change made during the search, when the radio answered on another port,
    // can be reported afterwards.
    const int comBefore = settings.Com();
    // The factory captures a copy of the settings, so each serial link it makes is built from that
    // copy.
    TransferSession session(document, direction,
                            [settings] { return std::make_unique<CMSComm>(settings); });
    session.SetFirstPort(args.port);
    TransferProgress progress(context.err, ErrIsTerminal(context));
    InterruptScope interruptScope;

    // Each pass runs a complete transfer; only a forced model change goes round again.
    for (;;) {
        session.Start();
        if (!WaitForEnd(context, session, progress)) {
            progress.EndLine();
            // The progress line is closed first so the message starts on its own line, and the
            // session is cancelled before the command returns.
            session.Cancel();
            context.err << "vorn-cli: cancelled; "
                        << (direction == kDirectionRead ? "nothing was saved"
                                                        : "the radio holds a partial write")
                        << "\n";
            return kExitCancelled;
        }
        session.Finish();
        if (settings.Com() != comBefore) {
            context.err << "the radio answered on port " << settings.Com() << " ("
                        << PortDevice(settings, settings.Com()) << "); saved as \"com\" in "
                        << settings.Path().string() << "\n";
        }
        const TransferJob& job = session.Job();
        const std::string fileModel = ModelOrNone(document.ModelName());
        switch (session.Status()) {
            case status::kReadFinished:
                // UpdateLimits runs on the data just read, before it is saved.
                document.UpdateLimits();
                if (!document.Save(args.file)) {
                    context.err << "vorn-cli: could not write " << args.file << "\n";
                    return kExitFailure;
                }
                context.out << "read the codeplug of the radio (model "
                            << ModelOrNone(job.radioModel) << ", MCU " << job.identity.mcuVersion
                            << ", data " << job.identity.dataVersion << ") into " << args.file
                            << "\n";
                return kExitOk;
            case status::kWriteFinished:
                context.out << "wrote " << args.file << " to the radio (model "
                            << ModelOrNone(job.radioModel) << ")\n";
                return kExitOk;
            case status::kLinkFailure:
                return ReportNoRadio(context, job.openProblem, firstPort);
            case status::kReadFailed:
                // A positive count means some blocks never came even after being asked for again;
                // otherwise the failure is reported at the percentage reached.
                if (session.MissingBlocks() > 0) {
                    context.err << "vorn-cli: reading failed: " << session.MissingBlocks()
                                << " of the " << codeplug_protocol::ReadBlockAddresses().size()
                                << " blocks never came from the radio, even when asked for "
                                   "again. "
                                << args.file << " was not written.\n";
                } else {
                    context.err << "vorn-cli: reading failed after " << session.Progress()
                                << "%: the radio's reply was missing or short. " << args.file
                                << " was not written.\n";
                }
                return kExitReadFailed;
            case status::kWriteFailed:
                context.err << "vorn-cli: writing failed after " << session.Progress()
                            << "%: the radio did not acknowledge a block. The radio holds a "
                               "partial write; write again.\n";
                return kExitWriteFailed;
            case status::kModelRefused:
                context.err << "vorn-cli: the radio's model is " << ModelOrNone(job.radioModel)
                            << " but the data is for " << fileModel
                            << "; the \"basic\" setting refuses data of another model.\n";
                return kExitModelRefused;
            // A differing model on a write leaves the switch, to be refused or forced below.
            case status::kModelMayOverwrite:
                break;
            default:
                context.err << "vorn-cli: the transfer ended in an unknown state\n";
                return kExitFailure;
        }
        // Without --force-model nothing has been written, and the command ends with its own exit
        // code.
        if (!args.forceModel) {
            context.err << "vorn-cli: the radio's model is " << ModelOrNone(job.radioModel)
                        << " but the file is for " << fileModel
                        << ". Nothing was written. Use --force-model to change the radio's model "
                           "to "
                        << fileModel << " and write.\n";
            return kExitModelDiffers;
        }
        context.err << "changing the radio's model from " << ModelOrNone(job.radioModel) << " to "
                    << fileModel << "\n";
        const ModelWriteOutcome outcome = session.WriteModel();
        switch (outcome.result) {
            case ModelWriteOutcome::Result::Written:
                continue;  // a complete new write, which now passes the model check
            case ModelWriteOutcome::Result::NoRadio:
                return ReportNoRadio(context, outcome.problem, firstPort);
            case ModelWriteOutcome::Result::BeginRefused:
            case ModelWriteOutcome::Result::SetModelRefused:
                context.err << "vorn-cli: the radio refused the new model name; nothing was "
                               "written.\n";
                return kExitModelWriteFailed;
        }
    }
}

}  // namespace

int RunRead(CliContext& context, const std::vector<std::string>& args) {
    TransferArgs parsed;
    if (const int code = ParseTransferArgs(context, args, "read", false, parsed)) return code;
    return RunTransfer(context, kDirectionRead, parsed);
}

int RunWrite(CliContext& context, const std::vector<std::string>& args) {
    TransferArgs parsed;
    if (const int code = ParseTransferArgs(context, args, "write", true, parsed)) return code;
    return RunTransfer(context, kDirectionWrite, parsed);
}

int RunPorts(CliContext& context, const std::vector<std::string>& args) {
    if (!args.empty()) {
        context.err << "usage: vorn-cli ports\n";
        return kExitUsage;
    }
    QtCoreScope qt;
    const Settings& settings = context.app.Config();
    const int com = settings.Com();
    // An entry whose port is 0 or less has no number; it is shown with "-" and explained in a
    // footnote.
    const auto ports = ListSerialPorts(settings);
    auto& out = context.out;
    out << "\"com\" = " << com << " (" << PortDevice(settings, com) << ")\n";
    if (ports.empty()) {
        out << "no serial ports found\n";
        return kExitOk;
    }
    out << "PORT  DEVICE                  DESCRIPTION / MANUFACTURER\n";
    for (const SerialPortEntry& port : ports) {
        // The number is starred when it equals the "com" setting and padded to six characters; the
        // device is padded to 22, and a longer name is left whole.
        std::string number = port.port > 0 ? std::to_string(port.port) : "-";
        if (port.port == com && port.port > 0) number += "*";
        std::string device = port.device;
        if (device.size() < 22) device.resize(22, ' ');
        out << number << std::string(number.size() < 6 ? 6 - number.size() : 1, ' ') << device
            << "  " << port.description;
        if (!port.manufacturer.empty()) out << " / " << port.manufacturer;
        out << "\n";
    }
    // Each footnote is printed only when some row carries its mark.
    const bool starred =
        std::any_of(ports.begin(), ports.end(), [&](const auto& port) { return port.port == com; });
    const bool unnumbered =
        std::any_of(ports.begin(), ports.end(), [](const auto& port) { return port.port <= 0; });
    if (starred) out << "* the port tried first\n";
    if (unnumbered) {
        out << "- a port without a number, reached by adding com<N>=<device> to section [ports] "
               "of "
            << settings.Path().string() << "\n";
    }
    return kExitOk;
}

}  // namespace vorn::cli

#else  // built without the serial link

namespace vorn::cli {
namespace {
// Without the link, read, write and ports all print the same message and fail.
int NoLink(CliContext& context, const std::vector<std::string>&) {
    context.err << "vorn-cli: this build has no serial link (built without Qt)\n";
    return kExitFailure;
}
}  // namespace
int RunRead(CliContext& context, const std::vector<std::string>& args) {
    return NoLink(context, args);
}
int RunWrite(CliContext& context, const std::vector<std::string>& args) {
    return NoLink(context, args);
}
int RunPorts(CliContext& context, const std::vector<std::string>& args) {
    return NoLink(context, args);
}
}  // namespace vorn::cli

#endif
