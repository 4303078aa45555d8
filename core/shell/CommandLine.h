#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/shell/SettingsLocation.h"

namespace vorn {

// What the program is started with: `vorn [--settings PATH] [FILE.dat]`.
struct StartOptions {
    std::filesystem::path settingsPath;         // the setting.ini in use (see SettingsLocation)
    std::optional<std::filesystem::path> file;  // a codeplug to open instead of a new one
    std::filesystem::path dataDirectory{};      // packaged data files when installed
    bool installedSettings = false;             // settingsPath is the user's own copy
};

struct CommandLine {
    std::optional<StartOptions> options;  // empty when the arguments are not understood
    std::string error;                    // what was not understood
};

// arguments: without the program name.
CommandLine ParseCommandLine(const std::vector<std::string>& arguments,
                             const std::filesystem::path& programDirectory,
                             const EnvironmentLookup& environment = ProcessEnvironment(),
                             Platform platform = CurrentPlatform());

inline constexpr const char* kUsage = "usage: vorn [--settings PATH] [FILE.dat]";

// The text `vorn --help` or `vorn --version` prints instead of starting; empty for any other
// command line. Needs no display, so it is asked before the window system is.
std::optional<std::string> ProgramInformation(const std::vector<std::string>& arguments);

}  // namespace vorn
