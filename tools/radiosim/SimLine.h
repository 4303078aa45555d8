#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace vorn::radiosim {

// The radio's end of the serial line: the master side of a pseudo-terminal (the programs open the
// slave device) or a real serial device. With wire time on, bytes take as long as they would on
// a 8N1 line (ten bits a byte) in both directions: a received frame counts as complete only when
// its last byte would have arrived, and replies leave in small chunks at the line's pace.
class SimLine {
public:
    using Clock = std::chrono::steady_clock;

    // A new pseudo-terminal; device receives the path of the slave side.
    static std::unique_ptr<SimLine> OpenPty(std::string& device, std::string& error);
    static std::unique_ptr<SimLine> OpenDevice(const std::string& device, int baud,
                                               std::string& error);
    ~SimLine();
    SimLine(const SimLine&) = delete;
    SimLine& operator=(const SimLine&) = delete;

    void SetWireTime(int baud);  // 0: bytes move at once

    // Waits up to timeoutMs for bytes; arrival is when the last of them would have arrived.
    // Returns false when the line is gone.
    bool Receive(std::vector<std::uint8_t>& bytes, Clock::time_point& arrival, int timeoutMs);
    // Sends the bytes, starting no earlier than notBefore.
    void Send(std::span<const std::uint8_t> bytes, Clock::time_point notBefore);
    // Drops the line: the other side sees a hang-up.
    void HangUp();

private:
    explicit SimLine(int fd) : fd_(fd) {}
    void WriteAll(std::span<const std::uint8_t> bytes);
    void SleepUntilPrecisely(Clock::time_point deadline);

    static constexpr Clock::duration kMaxLateness = std::chrono::milliseconds(2);
    static constexpr Clock::duration kAwakeAfterReply = std::chrono::microseconds(1500);

    int fd_ = -1;
    int slaveFd_ = -1;  // held open so the pty survives between the programs' sessions
    Clock::duration byteTime_{};
    Clock::time_point inFree_{};
    Clock::time_point outFree_{};
    Clock::duration timerLateness_{};  // how late the timer has been waking, on average
};

}  // namespace vorn::radiosim
