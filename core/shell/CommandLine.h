#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace vorn {

// What the program is started with: `vorn [--settings PATH] [FILE.dat]`.
struct StartOptions {
    std::filesystem::path settingsPath;         // setting.ini beside the program unless given
    std::optional<std::filesystem::path> file;  // a codeplug to open instead of a new one
};

struct CommandLine {
    std::optional<StartOptions> options;  // empty when the arguments are not understood
    std::string error;                    // what was not understood
};

// arguments: without the program name.
CommandLine ParseCommandLine(const std::vector<std::string>& arguments,
                             const std::filesystem::path& programDirectory);

inline constexpr const char* kUsage = "usage: vorn [--settings PATH] [FILE.dat]";

}  // namespace vorn
