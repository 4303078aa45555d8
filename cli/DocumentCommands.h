#pragma once

#include <string>
#include <vector>

#include "cli/CliCommand.h"
#include "core/PcSoftwareDoc.h"

namespace vorn::cli {

int RunNew(CliContext& context, const std::vector<std::string>& args);
int RunInfo(CliContext& context, const std::vector<std::string>& args);

// Loads a codeplug file for a command that reads one. Returns kExitOk, or prints why not and
// returns kExitFailure (missing or unreadable) or kExitNotCodeplug (foreign or too short).
// Why a save failed, to follow the file's name in a message.
const char* SaveFailureReason(const WriteOutcome& outcome);

int LoadForCommand(CliContext& context, CPcSoftwareDoc& document, const std::string& path);

}  // namespace vorn::cli
