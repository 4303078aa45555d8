#include "tools/radiosim/SimLine.h"

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <thread>

namespace vorn::radiosim {
namespace {

// A USB serial adapter hands bytes over in small bursts, not one by one.
constexpr std::size_t kChunk = 16;

speed_t SpeedFor(int baud) {
    switch (baud) {
        case 9600:
            return B9600;
        case 19200:
            return B19200;
        case 38400:
            return B38400;
        case 115200:
            return B115200;
        default:
            return B57600;
    }
}

bool MakeRaw(int fd, int baud, std::string& error) {
    termios settings{};
    if (::tcgetattr(fd, &settings) != 0) {
        error = std::string("tcgetattr: ") + std::strerror(errno);
        return false;
    }
    ::cfmakeraw(&settings);
    settings.c_cflag |= CLOCAL | CREAD;
    settings.c_cflag &= ~static_cast<tcflag_t>(CSTOPB | PARENB | CRTSCTS);
    ::cfsetispeed(&settings, SpeedFor(baud));
    ::cfsetospeed(&settings, SpeedFor(baud));
    if (::tcsetattr(fd, TCSANOW, &settings) != 0) {
        error = std::string("tcsetattr: ") + std::strerror(errno);
        return false;
    }
    return true;
}

void SetNonBlocking(int fd) {
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
}

}  // namespace

std::unique_ptr<SimLine> SimLine::OpenPty(std::string& device, std::string& error) {
    const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0 || ::grantpt(master) != 0 || ::unlockpt(master) != 0) {
        error = std::string("cannot create a pseudo-terminal: ") + std::strerror(errno);
        if (master >= 0) ::close(master);
        return nullptr;
    }
    const char* name = ::ptsname(master);
    device = name ? name : "";
    std::unique_ptr<SimLine> line(new SimLine(master));
    line->slaveFd_ = ::open(device.c_str(), O_RDWR | O_NOCTTY);
    if (line->slaveFd_ < 0 || !MakeRaw(line->slaveFd_, 57600, error)) {
        if (error.empty()) error = "cannot open " + device + ": " + std::strerror(errno);
        return nullptr;
    }
    SetNonBlocking(master);
    return line;
}

std::unique_ptr<SimLine> SimLine::OpenDevice(const std::string& device, int baud,
                                             std::string& error) {
    const int fd = ::open(device.c_str(), O_RDWR | O_NOCTTY);
    if (fd < 0) {
        error = "cannot open " + device + ": " + std::strerror(errno);
        return nullptr;
    }
    std::unique_ptr<SimLine> line(new SimLine(fd));
    if (!MakeRaw(fd, baud, error)) return nullptr;
    SetNonBlocking(fd);
    return line;
}

SimLine::~SimLine() {
    HangUp();
}

void SimLine::SetWireTime(int baud) {
    byteTime_ = baud > 0 ? std::chrono::duration_cast<Clock::duration>(
                               std::chrono::nanoseconds(10'000'000'000LL / baud))
                         : Clock::duration{};
}

bool SimLine::Receive(std::vector<std::uint8_t>& bytes, Clock::time_point& arrival, int timeoutMs) {
    bytes.clear();
    if (fd_ < 0) return false;
    pollfd wait{fd_, POLLIN, 0};
    int ready = 0;
    // Right after a reply the next request is due within a fraction of a millisecond: wait for it
    // awake, so that the wake-up latency of a sleeping process does not stretch the line.
    while (byteTime_ != Clock::duration{} && Clock::now() < outFree_ + kAwakeAfterReply &&
           (ready = ::poll(&wait, 1, 0)) == 0) {
    }
    if (ready == 0) ready = ::poll(&wait, 1, timeoutMs);
    if (ready < 0) return errno == EINTR;
    if (ready == 0) return true;
    std::uint8_t buffer[4096];
    const ssize_t count = ::read(fd_, buffer, sizeof buffer);
    if (count < 0) {
        // A pty master reads EIO while no one holds the slave; that cannot last since we hold it.
        return errno == EAGAIN || errno == EINTR;
    }
    if (count == 0) return false;
    bytes.assign(buffer, buffer + count);
    const auto now = Clock::now();
    inFree_ = std::max(now, inFree_) + byteTime_ * count;
    arrival = byteTime_ == Clock::duration{} ? now : inFree_;
    return true;
}

void SimLine::WriteAll(std::span<const std::uint8_t> bytes) {
    std::size_t done = 0;
    int stalls = 0;
    while (done < bytes.size() && fd_ >= 0) {
        const ssize_t written = ::write(fd_, bytes.data() + done, bytes.size() - done);
        if (written > 0) {
            done += static_cast<std::size_t>(written);
            continue;
        }
        if (written < 0 && errno == EINTR) continue;
        // Nobody drains the line: like a real wire, the bytes are lost.
        if (written < 0 && errno == EAGAIN && ++stalls < 50) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            continue;
        }
        return;
    }
}

// Timers on a busy machine, and in a virtual machine most of all, wake late by a fraction of a
// millisecond, which over a thousand frames would be charged to the program on the other end. The
// last chunk of a reply is therefore aimed early by the lateness the timer has shown so far, and
// a wake-up that comes early waits out the rest awake. Only the last chunk needs this: it is the
// one the other end waits for.
void SimLine::SleepUntilPrecisely(Clock::time_point deadline) {
    const auto aim = deadline - timerLateness_;
    std::this_thread::sleep_until(aim);
    const auto woke = Clock::now();
    while (Clock::now() < deadline) {
    }
    const auto lateness = std::clamp(woke - aim, Clock::duration{}, kMaxLateness);
    timerLateness_ += (lateness - timerLateness_) / 8;
}

void SimLine::Send(std::span<const std::uint8_t> bytes, Clock::time_point notBefore) {
    if (byteTime_ == Clock::duration{}) {
        std::this_thread::sleep_until(notBefore);
        WriteAll(bytes);
        return;
    }
    const auto start = std::max({notBefore, outFree_, Clock::now()});
    for (std::size_t from = 0; from < bytes.size(); from += kChunk) {
        const std::size_t to = std::min(bytes.size(), from + kChunk);
        const auto due = start + byteTime_ * static_cast<long>(to);
        if (to == bytes.size()) {
            SleepUntilPrecisely(due);
        } else {
            std::this_thread::sleep_until(due);
        }
        WriteAll(bytes.subspan(from, to - from));
    }
    outFree_ = start + byteTime_ * static_cast<long>(bytes.size());
}

void SimLine::HangUp() {
    if (slaveFd_ >= 0) ::close(slaveFd_);
    if (fd_ >= 0) ::close(fd_);
    slaveFd_ = fd_ = -1;
}

}  // namespace vorn::radiosim
