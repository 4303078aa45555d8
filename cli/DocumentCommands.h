#pragma once

#include <string>
#include <vector>

#include "cli/CliCommand.h"
#include "core/PcSoftwareDoc.h"

namespace vorn::cli {

int RunNew(CliContext& context, const std::vector<std::string>& args);
int RunInfo(CliContext& context, const std::vector<std::string>& args);

// Loads a codeplug file for a command that reads one; prints why not and returns false when the
// file is missing, unreadable or not a codeplug file.
bool LoadForCommand(CliContext& context, CPcSoftwareDoc& document, const std::string& path);

}  // namespace vorn::cli
