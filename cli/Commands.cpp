#include "cli/CliCommand.h"
#include "cli/DocumentCommands.h"

namespace vorn::cli {

const std::vector<CliCommand>& AllCommands() {
    static const std::vector<CliCommand> commands = {
        {"new", "OUT.dat [--band N]", "write a new codeplug file", RunNew},
        {"info", "FILE.dat", "print the radio information block", RunInfo},
    };
    return commands;
}

}  // namespace vorn::cli
