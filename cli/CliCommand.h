#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "core/AppState.h"

namespace vorn::cli {

// What every command gets: the started application state and the two output streams.
struct CliContext {
    AppState& app;
    std::ostream& out;
    std::ostream& err;
};

// Exit codes shared by every command; transfer commands add their own above 10.
enum ExitCode : int {
    kExitOk = 0,
    kExitFailure = 1,  // the command ran and failed (a file could not be read or written)
    kExitUsage = 2,    // wrong arguments
    kExitNoSettings = 3,
    kExitNotCodeplug = 4,  // the file is not a whole codeplug file (another kind, or cut short)
};

struct CliCommand {
    const char* name;
    const char* usage;    // arguments after the name
    const char* summary;  // one line for --help
    int (*run)(CliContext& context, const std::vector<std::string>& args);
};

// Every command of vorn-cli, in the order --help lists them.
const std::vector<CliCommand>& AllCommands();

// Runs vorn-cli with the arguments after the program name; exeDirectory locates setting.ini
// unless --settings PATH is given.
int RunCli(const std::vector<std::string>& args, const std::string& exeDirectory, std::ostream& out,
           std::ostream& err);

}  // namespace vorn::cli
