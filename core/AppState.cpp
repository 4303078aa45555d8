/*
 * Fills AppState at start-up and handles switching languages. Start reads the settings file, picks
 * a language file, and takes the zone count from the model. Language files are looked up first in
 * the settings folder, then in the packaged data folder.
 */
#include "core/AppState.h"

#include "core/RadioModels.h"

namespace vorn {

// The directories and settings are replaced before the existence check, so a false return still
// leaves them pointing at the new paths.
bool AppState::Start(const std::filesystem::path& settingsPath, std::string_view locale,
                     const std::filesystem::path& dataDirectory) {
    programDirectory_ = settingsPath.parent_path();
    dataDirectory_ = dataDirectory;
    settings_ = Settings(settingsPath);
    if (!settings_.Exists()) return false;
    std::string language = settings_.Language();
    // With no language set, the locale chooses: "zh_CN.UTF-8" gives "chinese", and "de_DE" gives
    // "english".
    if (language.empty()) language = LanguageForLocale(locale);
    languagePath_ = LanguageFile(language);
    startupFlag_ = true;
    modelName_ = settings_.Model();
    // Each Start resets the version texts to these defaults, replacing any set by an earlier
    // SetMcuVersion or SetDataVersion.
    mcuVersion_ = "V01.00";
    dataVersion_ = "D01.00";
    zoneCount_ = ZoneCountFor(modelName_);
    return true;
}

// The recorded choice is the file's stem, for example "english" for "english.lang".
bool AppState::SwitchLanguage(std::string_view name) {
    const auto candidate = LanguageFile(name);
    std::error_code error;
    if (std::filesystem::is_regular_file(candidate, error)) {
        languagePath_ = candidate;
        settings_.SetLanguage(candidate.stem().string());
        return true;
    }
    settings_.SetLanguage("");
    return false;
}

std::filesystem::path AppState::LanguageFile(std::string_view name) const {
    const std::string fileName = std::string(name) + ".lang";
    const auto own = programDirectory_ / fileName;
    std::error_code error;
    // With no data folder, or when the settings folder has the file, that path is returned even if
    // it does not exist.
    if (dataDirectory_.empty() || std::filesystem::is_regular_file(own, error)) return own;
    const auto packaged = dataDirectory_ / fileName;
    return std::filesystem::is_regular_file(packaged, error) ? packaged : own;
}

int AppState::ZoneCountFor(std::string_view model) {
    return ModelTraits(model).zoneCount;
}

// The match is by prefix only: "zh_CN.GBK" gives "chinese", and "zh_TW.UTF-8" gives "english".
std::string AppState::LanguageForLocale(std::string_view locale) {
    // The Chinese (PRC) locale chooses Chinese; every other locale English.
    const bool chinese = locale.starts_with("zh_CN") || locale.starts_with("zh-CN") ||
                         locale.starts_with("Chinese (Simplified)_China");
    return chinese ? "chinese" : "english";
}

}  // namespace vorn
