#pragma once

#include <string>
#include <vector>

#include "cli/CliCommand.h"
#include "cli/dump/SectionDumps.h"

namespace vorn::cli {

// The whole codeplug as one JSON object, sections in image order.
Json DumpCodeplug(const CPcSoftwareDoc& document);

// vorn-cli dump FILE.dat
int RunDump(CliContext& context, const std::vector<std::string>& args);

}  // namespace vorn::cli
