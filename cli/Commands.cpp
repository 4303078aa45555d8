/*
 * Holds the table of vorn-cli commands, each pairing a name, its argument usage and its --help
 * summary with the function that runs it.
 */
#include "cli/CliCommand.h"
#include "cli/DocumentCommands.h"
#include "cli/DumpCommand.h"
#include "cli/TransferCommands.h"

namespace vorn::cli {

const std::vector<CliCommand>& AllCommands() {
    // The function-local static is built once, on the first call; RunCli runs the first entry
    // whose name equals the command word.
    static const std::vector<CliCommand> commands = {
        {"new", "OUT.dat [--band N] [--force]", "write a new codeplug file", RunNew},
        {"info", "FILE.dat", "print the radio information block", RunInfo},
        {"dump", "FILE.dat", "print the whole codeplug as JSON", RunDump},
        {"read", "OUT.dat [--port N]", "read the codeplug from the radio", RunRead},
        {"write", "IN.dat [--port N] [--force-model]", "write a file to the radio", RunWrite},
        {"ports", "", "list the serial ports of this computer", RunPorts},
    };
    return commands;
}

}  // namespace vorn::cli
