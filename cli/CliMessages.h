#pragma once

#include <ostream>

#include "core/MessageService.h"

namespace vorn::cli {

// Message boxes of the core, printed on the error stream; questions are answered with OK, since
// the command line already said what to do.
class CliMessages : public MessageService {
public:
    explicit CliMessages(std::ostream& err) : err_(err) {}
    MessageAnswer Show(const std::string& text, const std::string& caption, MessageIcon icon,
                       MessageButtons) override {
        err_ << (icon == MessageIcon::Error ? "error: " : "warning: ");
        if (!caption.empty()) err_ << caption << ": ";
        err_ << text << "\n";
        return MessageAnswer::Ok;
    }

private:
    std::ostream& err_;
};

}  // namespace vorn::cli
