/*
 * Turns the program's arguments into start options or an error text, then fills in the settings
 * location through LocateSettings. ProgramInformation separately answers --help and --version
 * before the window system starts. Parsing stops at the first argument it cannot accept, so only
 * one error is reported.
 */
#include "core/shell/CommandLine.h"

#include "core/shell/ProgramVersion.h"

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
            // A trailing --settings with no value is an error rather than being ignored.
            if (i + 1 >= arguments.size()) return {std::nullopt, "--settings needs a file name"};
            givenSettings = arguments[++i];
        } else if (argument.starts_with(std::string(kSettings) + "=")) {
            // The path starts after the equals sign, so "--settings=" passes on an empty path as
            // the given one.
            givenSettings = argument.substr(kSettings.size() + 1);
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

std::optional<std::string> ProgramInformation(const std::vector<std::string>& arguments) {
    // The first --version or --help wins, so "--help --version" prints the help.
    for (const std::string& argument : arguments) {
        if (argument == "--version") return "vorn " + std::string(ProgramVersion()) + "\n";
        if (argument == "--help" || argument == "-h") {
            return std::string("Vorn: programming suite for handheld two-way radios\n\n") + kUsage +
                   "\n\n"
                   "  FILE.dat         open this codeplug instead of a new one\n"
                   "  --settings PATH  use this setting.ini (the language files are looked up "
                   "beside it)\n"
                   "  --version        print the version\n"
                   "  --help           print this help\n";
        }
    }
    return std::nullopt;
}

}  // namespace vorn
