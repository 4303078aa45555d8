#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "cli/CliCommand.h"

namespace {

std::string ExecutableDirectory(const char* argv0) {
    std::error_code error;
    auto self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) self = std::filesystem::absolute(argv0, error);
    return self.parent_path().string();
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    return vorn::cli::RunCli(args, ExecutableDirectory(argv[0]), std::cout, std::cerr);
}
