#pragma once

#include <ostream>
#include <string>

namespace vorn::cli {

// The progress of a transfer on the error stream: a bar redrawn in place on a terminal, a line
// every tenth otherwise (a log, a pipe).
class TransferProgress {
public:
    TransferProgress(std::ostream& err, bool terminal) : err_(err), terminal_(terminal) {}
    ~TransferProgress() { EndLine(); }

    void Searching(int port, const std::string& device);
    void Percent(const std::string& label, int percent);
    // Ends a bar drawn in place, so that the next message starts on a line of its own.
    void EndLine();

private:
    std::ostream& err_;
    bool terminal_;
    bool open_ = false;
    int lastPort_ = -1;
    int lastPercent_ = -1;
};

}  // namespace vorn::cli
