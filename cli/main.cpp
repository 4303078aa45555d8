/*
 * Entry point: switches standard output to byte output, then hands RunCli the arguments after the
 * program name and the executable's directory, and returns RunCli's status.
 */
#include <iostream>
#include <string>
#include <vector>

#include "cli/CliCommand.h"
#include "cli/ProgramProcess.h"

int main(int argc, char** argv) {
    vorn::cli::WriteStandardOutputAsBytes();
    std::vector<std::string> args(argv + 1, argv + argc);
    return vorn::cli::RunCli(args, vorn::cli::ExecutableDirectory(argv[0]).string(), std::cout,
                             std::cerr);
}
