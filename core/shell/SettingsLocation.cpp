/*
 * Decides where setting.ini lives and, for an installed program, creates the user's copy of it.
 * LocateSettings tries an explicit path first, then a file beside the executable, then the
 * packaged default together with a per-user folder. InstalledDataDirectory and UserConfigDirectory
 * supply those last two folders. PrepareUserSettings takes LocateSettings' result and copies the
 * packaged file when the user file is missing. The environment is passed in as a lookup function,
 * so callers can supply their own.
 */
#include "core/shell/SettingsLocation.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <system_error>

#include "core/SafeFile.h"

namespace vorn {
namespace {

constexpr const char* kSettingsName = "setting.ini";

std::filesystem::path FromEnvironment(const EnvironmentLookup& environment, const char* name) {
    const auto value = environment(name);
    // A variable that is set but empty counts as unset, so the caller gets an empty path.
    if (!value || value->empty()) return {};
    return std::filesystem::path(*value);
}

bool IsFile(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

}  // namespace

Platform CurrentPlatform() {
#if defined(_WIN32)
    return Platform::Windows;
#elif defined(__APPLE__)
    return Platform::MacOS;
#else
    return Platform::Linux;
#endif
}

EnvironmentLookup ProcessEnvironment() {
    // The value is copied at once, since the pointer getenv returns may be overwritten by later
    // environment calls.
    return [](const char* name) -> std::optional<std::string> {
        const char* value = std::getenv(name);
        if (!value) return std::nullopt;
        return std::string(value);
    };
}

std::filesystem::path InstalledDataDirectory(const std::filesystem::path& programDirectory) {
    // A program directory of /usr/bin gives /usr/share/vorn; a trailing slash would keep bin in
    // the prefix.
    return programDirectory.parent_path() / "share" / "vorn";
}

std::filesystem::path UserConfigDirectory(Platform platform, const EnvironmentLookup& environment) {
    switch (platform) {
        case Platform::Windows: {
            const auto appData = FromEnvironment(environment, "APPDATA");
            return appData.empty() ? appData : appData / "Vorn";
        }
        case Platform::MacOS: {
            const auto home = FromEnvironment(environment, "HOME");
            return home.empty() ? home : home / "Library" / "Application Support" / "Vorn";
        }
        case Platform::Linux:
            break;
    }
    // XDG: a relative XDG_CONFIG_HOME is invalid and ignored. Absolute in the POSIX sense, whatever
    // system the program itself runs on.
    const auto configHome = FromEnvironment(environment, "XDG_CONFIG_HOME");
    // An unset variable yields an empty path, which does not start with '/', so HOME is used
    // instead.
    if (configHome.string().starts_with('/')) return configHome / "vorn";
    const auto home = FromEnvironment(environment, "HOME");
    return home.empty() ? home : home / ".config" / "vorn";
}

SettingsLocation LocateSettings(const std::optional<std::filesystem::path>& given,
                                const std::filesystem::path& programDirectory, Platform platform,
                                const EnvironmentLookup& environment) {
    if (given) return {*given, {}, false};
    const auto beside = programDirectory / kSettingsName;
    if (IsFile(beside)) return {beside, {}, false};
    const auto data = InstalledDataDirectory(programDirectory);
    const auto user = UserConfigDirectory(platform, environment);
    // Without both a packaged setting.ini and a user folder, the result falls back to the beside
    // path even though no file is there, and it is not marked installed.
    if (!IsFile(data / kSettingsName) || user.empty()) return {beside, {}, false};
    return {user / kSettingsName, data, true};
}

std::string PrepareUserSettings(const SettingsLocation& location) {
    if (!location.installed || IsFile(location.settingsFile)) return {};
    const auto source = location.dataDirectory / kSettingsName;
    std::ifstream in(source, std::ios::binary);
    const std::string content{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // An ifstream that failed to open is in a failed state without eof, so a missing or unreadable
    // packaged file is reported here.
    if (!in && !in.eof()) return "cannot read " + source.string();
    std::error_code error;
    // Creates every missing parent folder; folders that already exist are not an error.
    std::filesystem::create_directories(location.settingsFile.parent_path(), error);
    if (error) {
        return "cannot create " + location.settingsFile.parent_path().string() + ": " +
               error.message();
    }
    if (!WriteFileReplacing(location.settingsFile, std::string_view(content))) {
        return "cannot write " + location.settingsFile.string();
    }
    return {};
}

}  // namespace vorn
