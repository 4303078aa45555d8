#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace vorn {

// Where the program keeps setting.ini and finds its language files.
//  - `--settings PATH`: that file, with the language files beside it.
//  - a setting.ini beside the executable (a build folder, a portable copy): that file.
//  - installed (the packaged defaults in <prefix>/share/vorn beside <prefix>/bin): the user's own
//    setting.ini in the platform's per-user configuration folder, first copied from the packaged
//    default; language files from that folder when it holds them, else from the packaged ones.
struct SettingsLocation {
    std::filesystem::path settingsFile;
    std::filesystem::path dataDirectory;  // packaged data files; empty unless installed
    bool installed = false;
};

enum class Platform { Linux, Windows, MacOS };

// Reads one environment variable; empty when unset.
using EnvironmentLookup = std::function<std::optional<std::string>(const char* name)>;

Platform CurrentPlatform();
EnvironmentLookup ProcessEnvironment();

// The installed data folder for a program in programDirectory: <prefix>/share/vorn.
std::filesystem::path InstalledDataDirectory(const std::filesystem::path& programDirectory);

// The per-user folder for Vorn's own files; empty when the environment names no home.
std::filesystem::path UserConfigDirectory(Platform platform, const EnvironmentLookup& environment);

SettingsLocation LocateSettings(const std::optional<std::filesystem::path>& given,
                                const std::filesystem::path& programDirectory, Platform platform,
                                const EnvironmentLookup& environment);

// For an installed program, copies the packaged setting.ini to the user's file when the user has
// none yet; an existing user file is left alone. Returns an error text, empty on success.
std::string PrepareUserSettings(const SettingsLocation& location);

}  // namespace vorn
