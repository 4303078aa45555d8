#include "core/shell/CommandLine.h"

namespace vorn {

CommandLine ParseCommandLine(const std::vector<std::string>& arguments,
                             const std::filesystem::path& programDirectory,
                             const EnvironmentLookup& environment, Platform platform) {
    StartOptions options;
    std::optional<std::filesystem::path> givenSettings;
    constexpr std::string_view kSettings = "--settings";
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == kSettings) {
            if (i + 1 >= arguments.size()) return {std::nullopt, "--settings needs a file name"};
            givenSettings = arguments[++i];
        } else if (argument.starts_with(std::string(kSettings) + "=")) {
            givenSettings = argument.substr(kSettings.size() + 1);
        } else if (argument == "--version") {
            options.showVersion = true;
        } else if (argument.starts_with("-") && argument != "-") {
            return {std::nullopt, "unknown option " + argument};
        } else if (options.file) {
            return {std::nullopt, "only one file can be opened: " + argument};
        } else {
            options.file = std::filesystem::path(argument);
        }
    }
    const auto location = LocateSettings(givenSettings, programDirectory, platform, environment);
    options.settingsPath = location.settingsFile;
    options.dataDirectory = location.dataDirectory;
    options.installedSettings = location.installed;
    return {options, {}};
}

}  // namespace vorn
