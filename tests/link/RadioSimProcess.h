#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace vorn::test {

// vorn-radiosim running as a child process on a pseudo-terminal of its own. The device path is
// the first line the simulator prints; Stop ends it (it then writes the files it was told to).
class RadioSimProcess {
public:
    explicit RadioSimProcess(std::vector<std::string> options) {
        const std::string program = std::string(VORN_BIN_DIR) + "/vorn-radiosim";
        std::vector<std::string> args{program};
        args.insert(args.end(), options.begin(), options.end());
        std::vector<char*> argv;
        for (auto& arg : args) argv.push_back(arg.data());
        argv.push_back(nullptr);

        int pipeFds[2];
        if (::pipe(pipeFds) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        const int spawned =
            posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        ::close(pipeFds[1]);
        if (spawned != 0) {
            pid_ = -1;
            ::close(pipeFds[0]);
            return;
        }
        out_ = pipeFds[0];
        device_ = ReadLine(std::chrono::seconds(10));
    }
    ~RadioSimProcess() {
        Stop();
        if (out_ >= 0) ::close(out_);
    }
    RadioSimProcess(const RadioSimProcess&) = delete;
    RadioSimProcess& operator=(const RadioSimProcess&) = delete;

    // The simulator's serial device; empty when it did not start.
    const std::string& Device() const { return device_; }

    // Ends the simulator; returns its exit code (-1 when it was not running).
    int Stop() {
        if (pid_ <= 0) return exitCode_;
        ::kill(pid_, SIGTERM);
        Reap(0);
        return exitCode_;
    }

    // Whether the simulator has ended by itself (it does after hanging up).
    bool Ended() {
        if (pid_ > 0) Reap(WNOHANG);
        return pid_ <= 0;
    }

private:
    void Reap(int flags) {
        int status = 0;
        if (::waitpid(pid_, &status, flags) == pid_) {
            exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            pid_ = -1;
        }
    }

    std::string ReadLine(std::chrono::milliseconds timeout) {
        std::string line;
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        while (std::chrono::steady_clock::now() < deadline) {
            pollfd wait{out_, POLLIN, 0};
            if (::poll(&wait, 1, 100) <= 0) continue;
            char c = 0;
            if (::read(out_, &c, 1) != 1) break;
            if (c == '\n') return line;
            line += c;
        }
        return {};
    }

    pid_t pid_ = -1;
    int out_ = -1;
    int exitCode_ = -1;
    std::string device_;
};

}  // namespace vorn::test
