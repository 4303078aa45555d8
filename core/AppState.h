#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/LanguageTable.h"
#include "core/Settings.h"

namespace vorn {

// The process-wide state, set at start-up and read everywhere: where the settings and language
// files are, the radio model and what depends on it, and the version texts a radio reports.
class AppState {
public:
    static constexpr const char* kMissingSettingsMessage = "Can not find the file setting.ini!";

    // settingsPath: the setting.ini in use (see SettingsLocation).
    // locale: the process locale name ("zh_CN.UTF-8" chooses Chinese when no language is set).
    // dataDirectory: the packaged language files, used where the settings folder has none.
    // Returns false when the settings file does not exist.
    bool Start(const std::filesystem::path& settingsPath, std::string_view locale,
               const std::filesystem::path& dataDirectory = {});

    const std::filesystem::path& ProgramDirectory() const { return programDirectory_; }
    const Settings& Config() const { return settings_; }
    const std::filesystem::path& LanguagePath() const { return languagePath_; }
    LanguageTable Texts() const { return LanguageTable(languagePath_); }
    std::string Text(std::string_view key) const { return Texts().Message(key); }

    const std::string& ModelName() const { return modelName_; }
    int ZoneCount() const { return zoneCount_; }

    const std::string& McuVersion() const { return mcuVersion_; }
    const std::string& DataVersion() const { return dataVersion_; }
    const std::string& Cid() const { return cid_; }
    void SetMcuVersion(std::string text) { mcuVersion_ = std::move(text); }
    void SetDataVersion(std::string text) { dataVersion_ = std::move(text); }
    void SetCid(std::string text) { cid_ = std::move(text); }

    bool StartupFlag() const { return startupFlag_; }
    void SetStartupFlag(bool set) { startupFlag_ = set; }

    // Points the language lookups at "<name>.lang" beside the settings when that file exists and
    // records the choice; otherwise keeps the current file and records an empty choice.
    // Returns whether the file existed.
    bool SwitchLanguage(std::string_view name);

    // The settings and language files that cannot be read whole, with the reason, for a message
    // at start-up. A language file that does not exist is not listed: it gives empty texts.
    struct FileTrouble {
        std::filesystem::path path;
        FileProblem problem;
    };
    std::vector<FileTrouble> FileTroubles() const;

    // "<name>.lang" from the settings folder, else from the packaged data folder; the settings
    // folder's (missing) file when neither holds it.
    std::filesystem::path LanguageFile(std::string_view name) const;

    static int ZoneCountFor(std::string_view model);
    static std::string LanguageForLocale(std::string_view locale);

private:
    std::filesystem::path programDirectory_;
    std::filesystem::path dataDirectory_;
    Settings settings_{""};
    std::filesystem::path languagePath_;
    std::string modelName_;
    int zoneCount_ = 2;
    std::string mcuVersion_ = "V01.00";
    std::string dataVersion_ = "D01.00";
    std::string cid_;
    bool startupFlag_ = true;
};

}  // namespace vorn
