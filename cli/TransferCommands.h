#pragma once

#include <string>
#include <vector>

#include "cli/CliCommand.h"

namespace vorn::cli {

// Exit codes of the radio commands, one per outcome of a transfer.
enum TransferExitCode : int {
    kExitNoRadio = 11,           // no radio answered, or it stopped answering
    kExitReadFailed = 12,        // a block reply was short, or the end of the read not confirmed
    kExitWriteFailed = 13,       // a block was not acknowledged
    kExitModelDiffers = 14,      // the radio is another model; --force-model would change it
    kExitModelRefused = 15,      // the radio is another model and "basic" refuses it
    kExitModelWriteFailed = 16,  // the radio did not take the new model name
    kExitPortUnusable = 17,      // a port exists but cannot be opened (permission, in use)
    kExitCancelled = 18,         // interrupted by the user
    kExitModelUnknown = 19,      // the line went after the new model name: it may have been taken
};

int RunRead(CliContext& context, const std::vector<std::string>& args);
int RunWrite(CliContext& context, const std::vector<std::string>& args);
int RunPorts(CliContext& context, const std::vector<std::string>& args);

}  // namespace vorn::cli
