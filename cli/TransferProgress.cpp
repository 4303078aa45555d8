/*
 * Reports transfer progress on the error stream. Searching prints a line only when the port number
 * changes. Percent draws a 40-column bar. EndLine finishes a bar that was redrawn in place, so
 * that later text starts on a new line, which is why Searching calls it before printing.
 */
#include "cli/TransferProgress.h"

#include <algorithm>

namespace vorn::cli {
namespace {
constexpr int kBarWidth = 40;
}  // namespace

void TransferProgress::Searching(int port, const std::string& device) {
    if (port == lastPort_) return;
    lastPort_ = port;
    EndLine();
    err_ << "searching for the radio: port " << port << " (" << device << ")\n";
}

void TransferProgress::Percent(const std::string& label, int percent) {
    percent = std::clamp(percent, 0, 100);
    if (percent == lastPercent_) return;
    // Off a terminal, after the first value only a new tens digit or 100 prints: after 37, the
    // values 38 and 39 are dropped and 40 prints.
    if (!terminal_ && lastPercent_ >= 0 && percent / 10 == lastPercent_ / 10 && percent != 100) {
        return;
    }
    lastPercent_ = percent;
    // Integer division: 37% fills 37*40/100 = 14 of the 40 columns.
    const int filled = percent * kBarWidth / 100;
    const std::string bar = "[" + std::string(static_cast<std::size_t>(filled), '#') +
                            std::string(static_cast<std::size_t>(kBarWidth - filled), '.') + "]";
    if (terminal_) {
        err_ << "\r" << label << " " << bar << " " << percent << "%" << std::flush;
        // Marks a line left without a newline, so EndLine, and the destructor through it, knows to
        // close it.
        open_ = true;
    } else {
        err_ << label << " " << bar << " " << percent << "%\n";
    }
}

void TransferProgress::EndLine() {
    if (!open_) return;
    err_ << "\n";
    open_ = false;
}

}  // namespace vorn::cli
