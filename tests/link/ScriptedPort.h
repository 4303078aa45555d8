/*
 * Stands in for a serial link inside tests. Open succeeds only for numbers in openable; otherwise
 * it stores the problem that problemFor builds. Write logs the frame and at once asks respond for
 * the reply, which the next Read hands out. Only one reply is pending at a time. The log records
 * each open attempt, each close of an open port and each write, so tests can assert the exact
 * order of calls.
 */
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "link/SerialTransport.h"

namespace vorn::test {

// A serial port without a wire: the test says which port numbers open and how the radio answers
// each frame; every operation is logged ("open 3", "close", "write PROGRAM", "write 02", ...).
class ScriptedPort : public SerialTransport {
public:
    using Responder =
        std::function<std::vector<std::uint8_t>(int port, const std::vector<std::uint8_t>& frame)>;

    std::set<int> openable;
    std::function<PortOpenProblem(int port)> problemFor;
    Responder respond = [](int, const std::vector<std::uint8_t>&) {
        return std::vector<std::uint8_t>{};
    };
    std::vector<std::string> log;

    bool Open(int port, int) override {
        log.push_back("open " + std::to_string(port));
        if (!openable.contains(port)) {
            // With no problemFor set, the last problem is a default PortOpenProblem.
            problem_ = problemFor ? problemFor(port) : PortOpenProblem{};
            return false;
        }
        port_ = port;
        return true;
    }
    bool IsOpen() const override { return port_ > 0; }
    void Close() override {
        // Closing a port that never opened is not logged, so a failed open is followed by no
        // "close" line.
        if (port_ > 0) log.push_back("close");
        port_ = 0;
    }
    int Write(const std::uint8_t* bytes, int count) override {
        if (port_ == 0) return 0;
        const std::vector<std::uint8_t> frame(bytes, bytes + count);
        log.push_back("write " + Describe(frame));
        // A new write replaces any reply not yet read, so each reply answers only the frame just
        // written.
        pending_.clear();
        const auto reply = respond(port_, frame);
        pending_.assign(reply.begin(), reply.end());
        return count;
    }
    int Read(std::uint8_t* buffer, int count, int) override {
        if (port_ == 0) return -1;
        int taken = 0;
        while (taken < count && !pending_.empty()) {
            buffer[taken++] = pending_.front();
            pending_.pop_front();
        }
        // Bytes beyond count are dropped, so one Read call uses up the whole reply.
        pending_.clear();
        return taken;
    }
    PortOpenProblem LastOpenProblem() const override { return problem_; }

    // Printable frames as text, others as hex bytes.
    static std::string Describe(const std::vector<std::uint8_t>& frame) {
        // A single byte counts as not printable, so a one-byte frame of 0x02 is logged as "02".
        // Longer non-printable frames show only their first four bytes as hex; for example,
        // {0x06,0xAB,0x01,0x02,0x03} becomes "06AB0102".
        bool printable = frame.size() > 1;
        for (const auto byte : frame) printable = printable && byte >= 0x20 && byte < 0x7F;
        if (printable) return std::string(frame.begin(), frame.end());
        static const char digits[] = "0123456789ABCDEF";
        std::string text;
        for (std::size_t i = 0; i < frame.size() && i < 4; ++i) {
            text += digits[frame[i] >> 4];
            text += digits[frame[i] & 0x0F];
        }
        return text;
    }

private:
    int port_ = 0;
    std::deque<std::uint8_t> pending_;
    PortOpenProblem problem_;
};

}  // namespace vorn::test
