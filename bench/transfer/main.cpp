// Times a full codeplug read and a full write against the simulated radio with wire-time
// emulation, and the CPU the program spends on them. Prints the figures; fails only when a
// transfer does. Usage: vorn_bench_transfer [RUNS] (3 runs of each by default).

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "core/AppState.h"
#include "core/MessageService.h"
#include "core/PcSoftwareDoc.h"
#include "link/MSComm.h"
#include "link/QtCoreScope.h"
#include "link/TransferSession.h"

extern char** environ;

namespace {

using namespace vorn;
using Clock = std::chrono::steady_clock;

constexpr double kBaud = 57600.0;
constexpr double kBitsPerByte = 10.0;  // start bit, 8 data bits, stop bit

struct Simulator {
    pid_t pid = -1;
    std::string device;
};

Simulator StartSimulator(const std::filesystem::path& program) {
    int out[2];
    if (::pipe(out) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::string path = program.string();
    std::string wire = "--wire-time";
    char* argv[] = {path.data(), wire.data(), nullptr};
    Simulator simulator;
    const int spawned = posix_spawn(&simulator.pid, path.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    if (spawned != 0) return {};
    char c = 0;
    pollfd wait{out[0], POLLIN, 0};
    while (::poll(&wait, 1, 5000) > 0 && ::read(out[0], &c, 1) == 1 && c != '\n') {
        simulator.device += c;
    }
    ::close(out[0]);
    return simulator;
}

double CpuSeconds() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

struct Figures {
    double wall = 0;
    double cpu = 0;
    double paused = 0;  // seconds the whole machine stood still meanwhile
    int status = 0;
};

// A virtual machine on a shared host stops now and then for tens of milliseconds; every process
// in it, the simulated line included, stands still. A separate process that sleeps 2 ms at a time
// measures those pauses (wake-ups more than 1 ms late) so that they can be told apart from the
// program's own overhead. On a machine busy with other work the probe also counts its own waits
// for a processor, so that figure means most on an otherwise idle machine.
class PauseProbe {
public:
    PauseProbe() {
        int fds[2];
        if (::pipe(fds) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(fds[0]);
            std::signal(SIGTERM, [](int) { stop = 1; });
            double paused = 0;
            while (!stop) {
                const auto due = Clock::now() + std::chrono::milliseconds(2);
                std::this_thread::sleep_until(due);
                const double late = std::chrono::duration<double>(Clock::now() - due).count();
                if (late > 0.001) paused += late;
            }
            if (::write(fds[1], &paused, sizeof paused) != sizeof paused) ::_exit(1);
            ::_exit(0);
        }
        ::close(fds[1]);
        result_ = fds[0];
    }
    // Ends the probe; the seconds of pauses it saw.
    double Stop() {
        double paused = 0;
        if (pid_ <= 0) return paused;
        ::kill(pid_, SIGTERM);
        if (::read(result_, &paused, sizeof paused) != sizeof paused) paused = 0;
        ::waitpid(pid_, nullptr, 0);
        ::close(result_);
        pid_ = -1;
        return paused;
    }

private:
    static inline volatile std::sig_atomic_t stop = 0;
    pid_t pid_ = -1;
    int result_ = -1;
};

// Runs one transfer the way the transfer dialog does (a 20 ms poll).
Figures RunOnce(CPcSoftwareDoc& document, const Settings& settings, int direction) {
    TransferSession session(document, direction,
                            [settings] { return std::make_unique<CMSComm>(settings); });
    PauseProbe probe;
    const double cpuBefore = CpuSeconds();
    const auto started = Clock::now();
    session.Start();
    while (!transfer_status::IsFinal(session.Status())) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        session.Poll();
    }
    Figures figures;
    figures.wall = std::chrono::duration<double>(Clock::now() - started).count();
    figures.paused = probe.Stop();
    session.Finish();
    figures.cpu = CpuSeconds() - cpuBefore;
    figures.status = session.Status();
    return figures;
}

void Print(const char* name, const Figures& figures, double limit) {
    std::printf(
        "%-10s time %7.3f s   wire-time limit %7.3f s   ratio %.3f   program CPU %.3f s "
        "= %.2f%% of the time   status %d\n"
        "%-10s (the machine stood still for %.3f s of it: ratio without the pauses %.3f)\n",
        name, figures.wall, limit, figures.wall / limit, figures.cpu,
        100.0 * figures.cpu / figures.wall, figures.status, "", figures.paused,
        (figures.wall - figures.paused) / limit);
}

// Several runs, each printed; the fastest is the figure (a pause of the machine is no property of
// the program). Returns whether every run ended as expected.
bool Measure(CPcSoftwareDoc& document, const Settings& settings, int direction, const char* name,
             double wireBytes, int expectedStatus, int runs) {
    const double limit = wireBytes * kBitsPerByte / kBaud;
    bool ok = true;
    Figures best;
    for (int run = 1; run <= runs; ++run) {
        const Figures figures = RunOnce(document, settings, direction);
        const std::string label = std::string(name) + " #" + std::to_string(run);
        Print(label.c_str(), figures, limit);
        ok = ok && figures.status == expectedStatus;
        if (run == 1 || figures.wall < best.wall) best = figures;
    }
    const std::string label = std::string(name) + " best";
    Print(label.c_str(), best, limit);
    const auto verdict = [](bool met) { return met ? "met" : "MISSED"; };
    const double ratio = best.wall / limit;
    const double steadyRatio = (best.wall - best.paused) / limit;
    std::printf(
        "%-10s targets: ratio <= 1.05: %.3f as measured (%s), %.3f without the machine's "
        "pauses (%s); program CPU <= 5%%: %.2f%% (%s)\n\n",
        name, ratio, verdict(ratio <= 1.05), steadyRatio, verdict(steadyRatio <= 1.05),
        100.0 * best.cpu / best.wall, verdict(best.cpu / best.wall <= 0.05));
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    std::error_code error;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
    const auto simulatorPath = self.parent_path() / "vorn-radiosim";
    const Simulator simulator = StartSimulator(simulatorPath);
    if (simulator.device.empty()) {
        std::fprintf(stderr, "cannot start %s\n", simulatorPath.c_str());
        return 1;
    }

    const auto dir = std::filesystem::temp_directory_path() /
                     ("vorn-bench-transfer-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "setting.ini")
        << "[setup]\nmodel=RM310\nbasic=1\ncom=1\n[ports]\ncom1=" << simulator.device << "\n";

    bool ok = false;
    {
        QtCoreScope qt;
        AppState app;
        app.Start(dir / "setting.ini", "C");
        ScriptedMessages messages;
        CPcSoftwareDoc document(app, messages);
        document.OnNewDocument();
        std::printf("vorn-radiosim with wire time on %s, 57600 baud 8N1\n",
                    simulator.device.c_str());
        ok = Measure(document, app.Config(), kDirectionRead, "read", 1024.0 * 73,
                     transfer_status::kReadFinished, runs);
        ok = Measure(document, app.Config(), kDirectionWrite, "write", 523.0 * 70,
                     transfer_status::kWriteFinished, runs) &&
             ok;
    }
    ::kill(simulator.pid, SIGTERM);
    ::waitpid(simulator.pid, nullptr, 0);
    std::filesystem::remove_all(dir, error);
    return ok ? 0 : 1;
}
